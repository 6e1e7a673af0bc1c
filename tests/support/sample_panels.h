/*
 * Gives tests three panels and a list row to open on the sample content. One panel stands a loaded
 * model before the root's model camera, one fills a recycling list from a deque of post numbers,
 * and one adds no code of its own. The list reads the deque through two callbacks, so the deque
 * alone decides what the rows show.
 */
#pragma once

#include <deque>

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "framework/core/vantoro.h"
#include "framework/resources/template_load.h"
#include "framework/ui/item_ui_base.h"
#include "framework/ui/ui_root.h"
#include "framework/ui/widgets/avatar_widget.h"
#include "framework/ui/widgets/recycling_scroll_list.h"

// The classes of the screens in fixtures/panels. They need the sample content.
namespace vantoro {

/// Shows a model from a bundle.
class ShowroomPanel final : public UIBase {
    void OnInit() override {
        auto& camera = *Vantoro::Init().UIRoot->ModelCamera;
        _model = TemplateLoad::Instance().Loads("world/house.glb");
        _model->SetParent(&camera.Object());
        _model->SetLocalPose({0, -1.4f, 4.6f}, FromEuler({8, 160, 0}));
        _model->SetLayerRecursively(Camera::PREVIEW_LAYER);
        Bind<ui::Preview>("preview").Show(camera);
        Bind<ui::Button>("close").OnClick(this, &ShowroomPanel::Close);
    }

    void OnHide() override {
        UIBase::OnHide();
        TemplateLoad::Instance().UnLoad(_model.Get(), true);
    }

    Ref<SceneObject> _model;
};

/// Takes a post's number. Every third post is long.
class PostRow final : public ItemUIBase {
public:
    // The words follow from the number alone, so a test can work out what a row must show: 102
    // divides by 3 and gets the long tail, 100 and 101 do not.
    static std::string Words(int post) {
        return fmt::format("第 {} 条留言{}", post,
                           post % 3 == 0 ? "：今天的广场好热闹，咖啡店里有人在唱歌，大家快来呀 🎵" : "");
    }

    /// Rows that have been made and not yet hidden.
    static inline int living = 0;

private:
    void OnInit() override { ++living; }
    void OnHide() override { --living; }
    void OnRefreshItem(const std::vector<std::any>& values) override {
        const int post = std::any_cast<int>(values.at(0));
        Bind<ui::Text>("words").SetText(Words(post));
        // Neighbouring posts get different authors: 100 gives "100" and 101 gives "101".
        BindWidget<AvatarWidget>("author")->OnShow(std::to_string(100 + post % 2), true);
    }
};

class ListPanel final : public UIBase {
public:
    // Counts down from the head: with 100 in front, a count of 2 leaves 98, 99, 100. It reads the
    // front, so the deque must not be empty, and it does not refresh the list.
    void InsertAtHead(int count) {
        while (count-- > 0) posts.push_front(posts.front() - 1);
    }

    std::deque<int> posts;
    Ref<RecyclingScrollList> list;

private:
    void OnInit() override {
        for (int post = 100; post < 130; ++post) posts.push_back(post);
        list = BindWidget<RecyclingScrollList>("list");
        const auto fill = [this](const ui::Item& row, int index) {
            row.GetComponent<PostRow>()->RefreshItem({posts.at(index)});
        };
        list->DataSource = {{this, fill}, [this] { return static_cast<int>(posts.size()); }};
        list->RefreshInfo();
    }
};

/// Holds one of each input widget.
class FormPanel final : public UIBase {};

}  // namespace vantoro
