#pragma once

#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

class Image;

// The base of every screen and pop-up. It owns the status from creation to destruction, the callbacks that other code
// attaches to those moments, and the close sequence. Which dialog shows, and on which layer, is DialogManager's affair.
// A subclass that overrides a hook calls the base.
//
// The back key speaks only to the dialog in front of all the others, as the player sees them; a dialog that another
// covers never hears it. The front dialog presses the first of its back buttons that shows, as a tap would, and only
// when it names none does `isCloseByBack` let the key close it. A front dialog that is still opening, or that has
// nothing to press, lets the key go by, so nothing under it moves.
class Dialog : public Component {
public:
    enum class DialogStatus { None, Init, Opening, Opened, Closing, Disable, Closed };

    // Set by the template.
    bool isDestroyOnClose = true;  // else closing hides the dialog
    bool isCloseByBack = false;
    // Its close, cancel or single confirm button, in that order where a dialog shows more than one at times.
    std::vector<Ref<Button>> backBtns;
    // A note that floats over the screens, such as a toast: it covers nothing for the back key.
    bool letsBackKeyThrough = false;
    bool isUnloadPrefabOnClose = false;
    bool isPlayOpenSound = true;
    bool isPlayCloseSound = true;
    bool isPlayOpenAnimation = false;
    bool isPlayCloseAnimation = false;

    std::string dialogName;
    // Found on creation: the panel "Content" or "Fit/Content", which the animations move, and the backdrop.
    Ref<Node> content;
    Ref<Image> bgImage;

    DialogStatus Status() const { return dialogStatus; }
    // True only while the dialog is still opening.
    bool IsOpened() const { return dialogStatus == DialogStatus::Opening && node.IsActiveSelf(); }

    // Ignored unless the status is Opened.
    void Close();
    // Cuts a close animation short.
    void FinishClosing();
    // What the back key does to the dialog in front.
    virtual void OnBackClick();
    virtual Dialog& SetDialogName(std::string name);

    // Deactivation forgets all callbacks but those of destruction.
    Dialog& OnOpen(Action<> action) { return Attach(onOpened.plain, std::move(action)); }
    Dialog& OnOpend(Action<Dialog&> action) { return Attach(onOpened.withDialog, std::move(action)); }
    Dialog& OnClose(Action<> action) { return Attach(onClose.plain, std::move(action)); }
    Dialog& OnClose(Action<Dialog&> action) { return Attach(onClose.withDialog, std::move(action)); }
    Dialog& OnDisable(Action<> action) { return Attach(onDisable.plain, std::move(action)); }
    Dialog& OnDisable(Action<Dialog&> action) { return Attach(onDisable.withDialog, std::move(action)); }
    Dialog& OnDestroy(Action<> action) { return Attach(onDestroy.plain, std::move(action)); }
    Dialog& OnDestroy(Action<Dialog&> action) { return Attach(onDestroy.withDialog, std::move(action)); }

    void OnCreated() override;
    void OnActivated() override;
    void OnFrame() override;
    void OnDeactivated() override;
    void OnDestroyed() override;

protected:
    virtual void PlayOpenSound() {}
    virtual void PlayCloseSound() {}
    // An empty tween means no animation.
    virtual Tween GetOpenAnimation() { return {}; }
    virtual Tween GetCloseAnimation() { return {}; }

private:
    struct Moment {
        ActionList<> plain;
        ActionList<Dialog&> withDialog;
    };

    template <class... Args>
    Dialog& Attach(ActionList<Args...>& list, Action<Args...> action) {
        list.Add(std::move(action));
        return *this;
    }
    // By value: a callback may deactivate the dialog, which empties the lists.
    void Announce(Moment moment);
    void Animate(const Tween& tween, void (Dialog::*finish)());
    void FinishOpening();

    DialogStatus dialogStatus = DialogStatus::None;
    Tween animation;
    Moment onOpened;
    Moment onClose;
    Moment onDisable;
    Moment onDestroy;
};
