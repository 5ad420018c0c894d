/*
 * Builds scrolling areas and a text field out of plain nodes. The scroll builders all go through
 * AddScroll, which adds the view and its "Items" child, and then set what differs: the axes, or a
 * layout that sizes the content. TextField lays two labels and a caret in a well and hands them to
 * the TextInput, which works on them from then on.
 */
#include "kit/Fields.h"

#include "engine/ui/LinearLayout.h"
#include "engine/ui/SizeFitter.h"
#include "kit/Labels.h"
#include "kit/Pictures.h"
#include "kit/Surfaces.h"

namespace kit {

namespace {

ScrollView& AddScroll(Node& view, Vec2 contentSize, Vec2 start) {
    auto& scroll = view.Add<ScrollView>();
    // Anchor and pivot share one point, so content of whatever length begins flush with that edge
    // of the view.
    scroll.content = view.AddChild("Items", {}, contentSize).SetAnchor(start).SetPivot(start);
    return scroll;
}

}  // namespace

ScrollView& VerticalScroll(Node& parent, std::string name, Vec2 position, Vec2 size, float length) {
    return AddScroll(parent.AddChild(std::move(name), position, size), {size.x, length}, {0.5f, 1});
}

ScrollView& HorizontalScroll(Node& parent, std::string name, Vec2 position, Vec2 size, float length) {
    ScrollView& scroll = AddScroll(parent.AddChild(std::move(name), position, size), {length, size.y}, {0, 0.5f});
    scroll.horizontal = true;
    scroll.vertical = false;
    return scroll;
}

ScrollView& ScrollList(Node& parent, std::string name, Vec2 position, Vec2 size, float spacing) {
    ScrollView& scroll = VerticalScroll(parent, std::move(name), position, size, size.y);
    auto& column = scroll.content->Add<ColumnLayout>(spacing);
    column.alignment = {0.5f, 1};
    column.padding = {.top = spacing, .bottom = spacing};
    // The minimum keeps the content as high as the view when the items are few.
    scroll.content->Add<SizeFitter>(FitAxes::Height).minSize = size;
    return scroll;
}

TextInput& TextField(Node& parent, std::string name, Vec2 position, float width, Caption placeholder) {
    constexpr float kHeight = 84, kMargin = 24;
    Node& well = Well(parent, std::move(name), position, {width, kHeight}).node;
    Picture(well, "Rim", {}, "outline", well.Size(), kLilac.WithAlpha(0.35f));

    // The hint, the words and the caret all begin at the left margin, so that the caret of an empty field stands
    // where the first letter will go and not in the middle of the hint.
    auto& field = well.Add<TextInput>();
    // A width of 400 leaves a room of 352 that begins at -176, which is where the left ends of
    // both labels go.
    const float room = width - 2 * kMargin;
    const Vec2 start{-room / 2, 0};
    field.placeholder =
        Label(well, "Placeholder", start, room, std::move(placeholder), kNote.Sized(kBody.size).Left()).node;
    field.label = Label(well, "Text", start, room, {}, kHeading.Left());
    field.caret = Picture(field.label->node, "Caret", {}, {}, {4, 42}, kGold).node;
    field.caret->SetActive(false);
    return field;
}

}  // namespace kit
