/*
 * Draws portraits of small models and checks single pixels of the result. Each test writes a model
 * and then a portrait that names it, along with the camera, the light and the clip, and hands the
 * portrait's path to `DrawPortrait`. The pixels are picked well inside or outside the place where
 * the form is projected, so that edges do not matter.
 */
#include "model/portrait.h"

#include <fstream>

#include <gmock/gmock.h>

#include "support/temp_folder.h"

namespace vantoro {
namespace {

using namespace testing;

class PortraitTest : public testing::Test {
protected:
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        std::ofstream(folder / name) << text;
        return folder / name;
    }
    // Rows run from the top down, with four bytes a pixel. The point must lie within the picture,
    // as nothing checks it.
    static glm::ivec4 At(const Picture& picture, int x, int y) {
        const auto* pixel = &picture.rgba[(static_cast<std::size_t>(y) * picture.width + x) * 4];
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }

    TempFolder folder;
};

TEST_F(PortraitTest, AModelIsDrawnLitWhereTheCameraSeesItOverItsBackground) {
    Write("cube.model.json", R"({"shapes": [{"box": 1, "color": "#FF8040", "at": [1, 0, 0]}]})");
    // The front face is 4.5 from the camera, where 30 degrees of height span about 2.4 units, or
    // 8.3 pixels a unit. The cube from x 0.5 to 1.5 thus covers about columns 8 to 15.
    const auto source = Write("cube.portrait.json", R"({"model": "cube.model.json", "size": [40, 20], "from": [0, 0, 5],
        "lookAt": [0, 0, 0], "fieldOfView": 30, "sunDirection": [0, 0, -1], "ambientColor": "#808080"})");
    const Picture picture = DrawPortrait(source);
    ASSERT_EQ(picture.rgba.size(), 40u * 20 * 4);
    EXPECT_EQ(At(picture, 14, 10), glm::ivec4(0xFF, 0x80, 0x40, 0xFF)) << "+x is on the left, seen from the front";
    EXPECT_EQ(At(picture, 26, 10), glm::ivec4(0)) << "clear without a background";
    EXPECT_EQ(At(picture, 14, 1), glm::ivec4(0));
    EXPECT_EQ(DrawPortrait(source).rgba, picture.rgba) << "the same pixels every time";

    const auto backLit =
        Write("back.portrait.json", R"({"model": "cube.model.json", "size": [40, 20], "from": [0, 0, 5],
        "lookAt": [0, 0, 0], "fieldOfView": 30, "sunDirection": [0, 0, 1], "ambientColor": "#808080",
        "background": "#00FF00"})");
    const Picture shaded = DrawPortrait(backLit);
    // The ambient light is about half, so 0xFF, 0x80 and 0x40 become 0x80, 0x40 and 0x20.
    EXPECT_EQ(At(shaded, 14, 10), glm::ivec4(0x80, 0x40, 0x20, 0xFF)) << "facing away, it has the ambient light";
    EXPECT_EQ(At(shaded, 26, 10), glm::ivec4(0, 0xFF, 0, 0xFF));
}

TEST_F(PortraitTest, AClipPosesTheModelAtTheMomentThatItNames) {
    Write("arm.model.json", R"({"children": [{"name": "Arm", "shapes": [{"box": 1, "color": "#FFFFFF"}]}],
                                "clips": {"Raise": {"seconds": 2, "Arm": {"at": [[0, 0, 0], [0, 4, 0]], "ease": "linear"}}}})");
    const auto draw = [&](const std::string& pose) {
        const auto source =
            Write("arm.portrait.json", R"({"model": "arm.model.json", "size": [20, 40], "from": [0, 2, 10],
            "lookAt": [0, 2, 0], "fieldOfView": 40)" +
                                           pose + "}");
        return DrawPortrait(source);
    };
    // A unit is about 5.8 rows and y 2 lies at row 20, so the box is centred near row 32 at rest,
    // 8 when raised to 4, and 20 halfway.
    EXPECT_EQ(At(draw(""), 10, 30).a, 255) << "at rest, low";
    EXPECT_EQ(At(draw(R"(, "clip": "Raise", "time": 2)"), 10, 30).a, 0);
    EXPECT_EQ(At(draw(R"(, "clip": "Raise", "time": 2)"), 10, 8).a, 255) << "raised by four";
    EXPECT_EQ(At(draw(R"(, "clip": "Raise", "time": 1)"), 10, 19).a, 255) << "halfway";
    EXPECT_THAT([&] { draw(R"(, "clip": "Wave")"); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("arm.portrait.json"), HasSubstr("no such clip"))));
}

}  // namespace
}  // namespace vantoro
