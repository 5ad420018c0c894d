#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Action.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

class Image;

// The base of every screen and pop-up. It owns the status from creation to destruction, the callbacks that other code
// attaches to those moments, and the close sequence. Which dialog shows, and on which layer, is DialogManager's affair.
// A subclass that overrides a hook calls the base.
class Dialog : public Component {
public:
    enum class DialogStatus { None, Init, Opening, Opened, Closing, Disable, Closed };

    // Set by the template.
    bool isDestroyOnClose = true;  // else closing hides the dialog
    bool isCloseByBack = false;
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
    virtual void OnBackClick() { Close(); }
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
    void OnLateFrame() override;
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
    // Which of the dialogs that the back key closes was shown last, and so is on top.
    uint64_t shownOrder = 0;
    Moment onOpened;
    Moment onClose;
    Moment onDisable;
    Moment onDestroy;
};
