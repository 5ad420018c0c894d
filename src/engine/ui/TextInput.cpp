/*
 * Edits one line of UTF-8 text at a caret kept as a byte offset. Typed and set text passes through
 * Admit, and every edit ends in Replace, which changes the value, moves the caret, refreshes the
 * label and only then tells the listeners.
 */
#include "engine/ui/TextInput.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/draw/Text.h"

namespace {

constexpr float kCaretBlinkSeconds = 1;

bool StartsCharacter(char byte) {
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx. Of C3 A9, one
    // character, only C3 counts.
    return (byte & 0xC0) != 0x80;
}

int CountCharacters(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, StartsCharacter));
}

size_t CharacterAfter(std::string_view text, size_t offset) {
    if (offset < text.size()) ++offset;
    while (offset < text.size() && !StartsCharacter(text[offset])) ++offset;
    return offset;
}

size_t CharacterBefore(std::string_view text, size_t offset) {
    if (offset > 0) --offset;
    while (offset > 0 && !StartsCharacter(text[offset])) --offset;
    return offset;
}

bool IsControlCharacter(char byte) {
    return static_cast<unsigned char>(byte) < ' ' || byte == '\x7F';
}

}  // namespace

TextInput::TextInput() {
    node.catchesPointer = true;
}

void TextInput::SetValue(std::string_view text) {
    Replace(0, value.size(), Admit(text, 0));
}

void TextInput::Type(std::string_view text) {
    Replace(caretOffset, caretOffset, Admit(text, CountCharacters(value)));
}

void TextInput::Press(EditKey key) {
    switch (key) {
        case EditKey::Backspace: return Replace(CharacterBefore(value, caretOffset), caretOffset, {});
        case EditKey::Delete: return Replace(caretOffset, CharacterAfter(value, caretOffset), {});
        case EditKey::Left: return MoveCaret(CharacterBefore(value, caretOffset));
        case EditKey::Right: return MoveCaret(CharacterAfter(value, caretOffset));
        case EditKey::Home: return MoveCaret(0);
        case EditKey::End: return MoveCaret(value.size());
        case EditKey::Enter: Input::SetFocus(nullptr); return onSubmit(std::string(value));
    }
}

void TextInput::OnFocusChanged() {
    // This also runs Show, which shows or hides the caret to match the new focus.
    MoveCaret(value.size());
    if (!HasFocus()) onEndEdit(std::string(value));
}

void TextInput::OnFrame() {
    if (!caret || !HasFocus()) return;
    // The caret shows for the first half of each period. MoveCaret restarts the period, so it
    // stays visible while the player types.
    blinkSeconds = std::fmod(blinkSeconds + Time::UnscaledDelta(), kCaretBlinkSeconds);
    caret->alpha = blinkSeconds < kCaretBlinkSeconds / 2 ? 1 : 0;
}

void TextInput::OnDeactivated() {
    if (HasFocus()) Input::SetFocus(nullptr);
}

std::string TextInput::Admit(std::string_view text, int used) const {
    std::string admitted;
    for (const char byte : text) {
        if (IsControlCharacter(byte)) continue;
        // Only first bytes count, so a character is never cut in two. With a limit of 5 and 4
        // used, a two-byte character gets in whole and the next one ends the loop.
        if (characterLimit > 0 && StartsCharacter(byte) && ++used > characterLimit) break;
        admitted += byte;
    }
    return admitted;
}

void TextInput::Replace(size_t from, size_t to, std::string_view text) {
    // Setting the same text again moves the caret to the end but tells nobody.
    const bool changes = value.compare(from, to - from, text) != 0;
    value.replace(from, to - from, text);
    MoveCaret(from + text.size());
    // A copy, because a listener may set the value.
    if (changes) onValueChanged(std::string(value));
}

void TextInput::MoveCaret(size_t offset) {
    caretOffset = offset;
    blinkSeconds = 0;
    Show();
}

void TextInput::Show() {
    if (placeholder) placeholder->SetActive(value.empty());
    if (caret) caret->SetActive(HasFocus());
    if (!label) return;
    label->SetText(value);
    if (caret && HasFocus()) PlaceCaret();
}

void TextInput::PlaceCaret() {
    const float left = label->TextRect().min.x;
    // Read while the label still holds the whole value, as a shorter text may be fitted at another
    // size.
    const float shrinkage = label->FittedSize() / label->size;
    // The label measures the text before the caret, then gets the whole value back. At a shrinkage
    // of 0.5, a width of 200 puts the caret 100 from the left.
    label->SetText(std::string_view(value).substr(0, caretOffset));
    caret->SetLocalPosition({left + label->PreferredSize().x * shrinkage, caret->LocalPosition().y});
    label->SetText(value);
}
