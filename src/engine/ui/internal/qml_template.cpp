/*
 * Turns QML components into scene objects with behaviours. Instantiate creates the items under the
 * parent's host, gives the root its object, then walks the tree and hands the type and fields of
 * each typed Logic to an Assembly. References between objects travel as numbers, which the same
 * FieldReader resolves when the Assembly finishes. Components loaded by path are kept for reuse,
 * while templates only point to theirs.
 */
#include "engine/ui/internal/qml_template.h"

#include <QQmlContext>
#include <map>

#include "engine/scene/internal/assembly.h"
#include "engine/ui/internal/follow.h"
#include "engine/ui/internal/node.h"
#include "engine/ui/internal/picture.h"
#include "engine/ui/internal/pointer.h"
#include "engine/ui/internal/rect.h"
#include "engine/ui/internal/scroll_area.h"
#include "engine/ui/internal/text_box.h"

namespace vantoro::ui {
namespace {

/// Turns the properties of `Logic` objects into fields, numbering the items and components that they refer to.
class FieldReader final : public Fields::References {
public:
    nlohmann::json Read(Logic& logic) {
        auto fields = nlohmann::json::object();
        const auto* meta = logic.metaObject();
        // Starts past the properties that Logic itself has or inherits, so only those declared in
        // QML become fields: `property int cost: 5` gives "cost": 5.
        for (int i = Logic::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
            fields[meta->property(i).name()] = Convert(meta->property(i).read(&logic));
        }
        return fields;
    }

    SceneObject* Object(int node) const override {
        // Asking for the object makes it if the item has none yet, so a reference is enough to
        // give a plain item one. What is not an item resolves to null.
        const Item item = Node::HandleOf(qobject_cast<QQuickItem*>(_referenced.at(node)));
        return item ? &item.Object() : nullptr;
    }

    TemplatePtr TemplateOf(int node) const override {
        auto* component = qobject_cast<QQmlComponent*>(_referenced.at(node));
        // The qualifier is needed, since this method hides the free function of the same name.
        return component ? ui::TemplateOf(*component) : nullptr;
    }

private:
    // The first object met becomes {"node": 0}, its index in _referenced; one met twice gets two
    // numbers that resolve alike. A null object, or a type without a case below, becomes a JSON
    // null and raises no error.
    nlohmann::json Convert(const QVariant& value) {
        if (auto* object = value.value<QObject*>()) {
            _referenced.push_back(object);
            return {{"node", _referenced.size() - 1}};
        }
        // A `property var` can hold a script value, such as an array; unwrapped, it goes through
        // the cases below.
        if (value.metaType() == QMetaType::fromType<QJSValue>()) return Convert(value.value<QJSValue>().toVariant());
        switch (value.typeId()) {
            case QMetaType::Bool:
                return value.toBool();
            case QMetaType::Int:
                return value.toInt();
            case QMetaType::Double:
                return value.toDouble();
            case QMetaType::QString:
                return FromQt(value.toString());
            case QMetaType::QVariantList: {
                auto list = nlohmann::json::array();
                for (const auto& element : value.toList()) list.push_back(Convert(element));
                return list;
            }
            default:
                return nullptr;
        }
    }

    // Not owned, so the items must outlive the reader's use, and a number means something only to
    // the reader that gave it.
    std::vector<QObject*> _referenced;
};

// Goes from the outside in, so an item's behaviours are added before those of the items within it.
// Items without a typed Logic are not asked for their object here.
void AddBehaviours(QQuickItem& item, Assembly& assembly, FieldReader& reader) {
    for (auto* logic : item.findChildren<Logic*>(Qt::FindDirectChildrenOnly)) {
        if (!logic->type.isEmpty())
            assembly.Add(Node::HandleOf(&item).Object(), FromQt(logic->type), reader.Read(*logic));
    }
    for (auto* child : item.childItems()) AddBehaviours(*child, assembly, reader);
}

class QmlTemplate final : public Template {
public:
    // The component's path starts with a slash, which is cut: "/ui/shop.qml" becomes
    // "ui/shop.qml".
    explicit QmlTemplate(QQmlComponent& component)
        : _component(&component), _file(FromQt(component.url().path().mid(1))) {}

    SceneObject& Instantiate(SceneObject* parent) const override {
        // Called for its effect: the constructor of Pointer installs the event filter that brings
        // touches to these items.
        Engine::Use<Pointer>();
        auto& item = CreateItem(Node::HostFor(parent));
        // Adopt is for an item without an object, so it has to precede AddBehaviours, which may
        // ask for the root's.
        Assembly assembly(_file, Node::Adopt(item, parent, _file));
        FieldReader reader;
        AddBehaviours(item, assembly, reader);
        return assembly.Finish(reader);
    }

private:
    QQuickItem& CreateItem(QQuickItem& host) const {
        if (!_component) throw AssetError(_file, "the screen that held this template has been destroyed");
        // A component declared inside a screen is created in that screen's context and sees its
        // ids; one loaded by path has none and takes the root context.
        auto* context = _component->creationContext();
        std::unique_ptr<QObject> object(
            _component->beginCreate(context ? context : _component->engine()->rootContext()));
        if (!object) throw AssetError(_file, FromQt(_component->errorString()));
        auto* item = qobject_cast<QQuickItem*>(object.get());
        if (item) item->setParentItem(&host);  // before the bindings run, which read `parent`
        // Has to follow every successful beginCreate, so it runs even for a root that is about to
        // be refused.
        _component->completeCreate();
        if (!item) throw AssetError(_file, "its root is not an item");
        // The parent item set above is only the visual one; this hands ownership to the host,
        // which destroys the item with itself. Until here a throw destroys it.
        object.release()->setParent(&host);
        return *item;
    }

    QPointer<QQmlComponent> _component;
    std::string _file;
};

/// Compiled once, since screens are opened again and again.
struct Components final : Service {
    std::map<std::string, std::unique_ptr<QQmlComponent>> byPath;
};

}  // namespace

// Has to run before a file that imports Engine is compiled.
void RegisterQmlTypes() {
    qmlRegisterType<Follow>("Engine", 1, 0, "Follow");
    qmlRegisterType<Logic>("Engine", 1, 0, "Logic");
    qmlRegisterType<Picture>("Engine", 1, 0, "Picture");
    qmlRegisterType<ScrollArea>("Engine", 1, 0, "ScrollArea");
    qmlRegisterType<TextBox>("Engine", 1, 0, "TextBox");
    qmlRegisterType<ToggleItem>("Engine", 1, 0, "Toggle");
    qmlRegisterType<Touchable>("Engine", 1, 0, "Touchable");
    qmlRegisterUncreatableType<Rect>("Engine", 1, 0, "Rect", "Rect is an attached property");
}

TemplatePtr LoadQmlTemplate(const std::string& path) {
    auto& qml = Engine::Use<Display>().Qml();
    auto& component = Engine::Use<Components>().byPath[path];
    if (!component) component = std::make_unique<QQmlComponent>(&qml, QUrl(ToQt("qrc:/" + path)));
    // Resources load synchronously, so a component that is not ready has failed. It stays in the
    // map, and later calls throw the same error without compiling again.
    if (!component->isReady()) throw AssetError(path, FromQt(component->errorString().trimmed()));
    return TemplateOf(*component);
}

// Each call makes a new template that does not keep the component alive; instantiating it after
// the component is gone throws.
TemplatePtr TemplateOf(QQmlComponent& component) {
    return std::make_shared<QmlTemplate>(component);
}

}  // namespace vantoro::ui
