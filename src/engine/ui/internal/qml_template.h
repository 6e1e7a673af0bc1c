#pragma once

#include <QQmlComponent>

#include "engine/scene/template.h"

namespace vantoro::ui {

/// QML's `Logic`: asks for a registered behaviour on the item it is written in. Its other properties are the fields.
class Logic : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString type MEMBER type)

public:
    QString type;
};

/// Makes the engine's item classes available to QML as `import Engine`.
void RegisterQmlTypes();

/// From the built-in files. Throws an `AssetError` when it does not compile.
TemplatePtr LoadQmlTemplate(const std::string& path);
/// For a component inside a template instance.
TemplatePtr TemplateOf(QQmlComponent& component);

}  // namespace vantoro::ui
