/*
 * Puts the text for a positive id on the node's label, then refits the node to it.
 */
#include "app/resources/LanguageHelper.h"

#include "app/language/MultiLanguageUtil.h"
#include "engine/draw/Text.h"
#include "engine/ui/SizeFitter.h"

void LanguageHelper::OnCreated() {
    if (key <= 0) return;
    node.Require<Text>().SetText(MultiLanguageUtil::Get(key));
    if (auto* fitter = node.Get<SizeFitter>()) fitter->Fit();
}
