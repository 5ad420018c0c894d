/*
 * Joins a catalogue row to the gift it sells: the row gives the price, and its content is the id
 * that leads to the gift's picture and name. A tap hands both to the chest dialog; no diamonds are
 * taken here.
 */
#include "lobby/shops/BoxShopItem.h"

#include "app/language/MultiLanguageUtil.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "lobby/boxes/TreasureBoxDialog.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/gifts/Gifts.h"
#include "lobby/widgets/ButtonExtension.h"

void BoxShopItem::OnStarted() {
    ButtonExtension::AddClick(*btnBuy, {this, &BoxShopItem::Buy});
}

void BoxShopItem::SetData(const InnerShopBean& bean) {
    // Both beans are kept as copies, so a later tap does not depend on the catalogue's own row.
    innerBean = bean;
    giftBean = Gifts::WithId(bean.content);
    txtPrice->SetText(std::to_string(bean.price));
    imgBox->sprite = Gifts::PictureOf(giftBean);
    txtName->SetText(MultiLanguageUtil::Get(giftBean.Name));
}

void BoxShopItem::Buy() {
    TreasureBoxDialog& dialog = *DialogManager::Open<TreasureBoxDialog>();
    dialog.ShowBoxData(giftBean, Price{PriceEnum::Diamond, innerBean.price});
    dialog.SetBoxBuyFrom(TreasureBoxDialog::BoxBuyFrom::MedicineChest);
}
