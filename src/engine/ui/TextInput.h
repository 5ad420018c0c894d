#pragma once

#include <string>
#include <string_view>

#include "engine/core/Action.h"
#include "engine/scene/Component.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerHandlers.h"

class Text;

// One line that the player types. A tap gives it the focus; Enter or a press elsewhere takes it away.
class TextInput : public Component, public PressHandler {
public:
    // Shows the value.
    Ref<Text> label;
    // Optional. The placeholder shows while the value is empty; the caret is a child of the label, and blinks.
    Ref<Node> placeholder;
    Ref<Node> caret;
    // In characters, not bytes; 0 for no limit.
    int characterLimit = 0;
    ActionList<const std::string&> onValueChanged;
    // Enter was pressed.
    ActionList<const std::string&> onSubmit;
    // The focus has gone, for whatever reason.
    ActionList<const std::string&> onEndEdit;

    TextInput();

    const std::string& Value() const { return value; }
    void SetValue(std::string_view text);

    bool HasFocus() const { return Input::Focus() == this; }
    void Focus() { Input::SetFocus(this); }

    // What Input delivers to the field that has the focus.
    void Type(std::string_view text);
    void Press(EditKey key);
    void OnFocusChanged();

    void OnActivated() override { Show(); }
    void OnFrame() override;
    void OnDeactivated() override;
    void OnPointerDown(const PointerEvent&) override { Focus(); }

private:
    // What fits of `text` when `used` characters are taken, without control characters.
    std::string Admit(std::string_view text, int used) const;
    void Replace(size_t from, size_t to, std::string_view text);
    void MoveCaret(size_t offset);
    void Show();
    void PlaceCaret();

    std::string value;
    // A byte offset into the value.
    size_t caretOffset = 0;
    float blinkSeconds = 0;
};
