#pragma once

#include <string_view>

#include "lobby/dialogs/BaseDialog.h"

class Button;
class Text;

// A notice or a question, with OK and Cancel buttons as needed. Set the callbacks after ShowMessage, which clears them.
class MessageBoxDialog : public BaseDialog {
public:
    static constexpr std::string_view kTypeName = "MessageBoxDialog";

    enum class BtnType { NONE, OK, CANCEL, OKCANCEL };

    Ref<Text> txtMsg, txtTitle, txtOk, txtCancel;
    Ref<Button> btnOk, btnCancel, btnClose;
    BtnType btnType = BtnType::OK;
    Action<> okCallBack;
    Action<> cancleCallBack;

    // The box stays until it is answered, whatever the duration.
    MessageBoxDialog& ShowMessage(std::string_view msg, BtnType type = BtnType::OK, float duration = 0,
                                  bool isCloseButtonShow = true);
    MessageBoxDialog& SetTitle(std::string_view title);
    MessageBoxDialog& SetOkBtn(std::string_view label);
    MessageBoxDialog& SetCancelBtn(std::string_view label);
    MessageBoxDialog& SetOkCallBack(Action<> callback);
    MessageBoxDialog& SetCancleCallBack(Action<> callback);
    // Answers the box for the player after `duration` seconds.
    MessageBoxDialog& SetAutoClose(float duration, bool defaultIsOk);

private:
    void Answer(bool isOk);

    int messagesShown = 0;
};
