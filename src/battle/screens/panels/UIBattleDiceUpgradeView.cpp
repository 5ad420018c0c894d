#include "battle/screens/panels/UIBattleDiceUpgradeView.h"

#include <charconv>

#include "app/config/GameConfig.h"
#include "app/config/ResourceManager.h"
#include "app/dice/DiceSpriteName.h"
#include "app/language/MultiLanguageUtil.h"
#include "app/resources/TPAtlasManager.h"
#include "battle/fighters/Fighter.h"
#include "engine/core/Lasting.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "framework/tasks/CoroutineTask.h"
#include "framework/text/StringExtension.h"

namespace {

constexpr Color kTooDearTint{0.5f, 0.5f, 0.5f};

// A line for each kind. The badges of a screen share one reading, which is dropped a moment later.
struct LevelColourLines : std::vector<std::string> {};

Color ParseRgb(std::string_view digits) {
    constexpr size_t kRgbDigits = 6;
    uint32_t rgb = 0;
    const char* end = digits.data() + digits.size();
    const bool isSound = digits.size() == kRgbDigits && std::from_chars(digits.data(), end, rgb, 16).ptr == end;
    return isSound ? Color::Hex(rgb) : kBlack;
}

}  // namespace

void UIBattleDiceUpgradeView::Init(Fighter& fighter, int deckIndex) {
    host = fighter;
    index = deckIndex;
    RefreshDiceImg();
    RefreshDiceUpgradeLvTxt();
    OnUpgradeLvChange();
}

DiceEnum UIBattleDiceUpgradeView::Kind() const {
    return host->data->Items()[index].type;
}

int UIBattleDiceUpgradeView::Level() const {
    return host->data->Items()[index].upgradeLv;
}

bool UIBattleDiceUpgradeView::IsMaxed() const {
    return Level() >= GameConfig::MAX_UPGRADE_LV;
}

int UIBattleDiceUpgradeView::Cost() const {
    return IsMaxed() ? GameConfig::UPGRADE_COST.back() : GameConfig::UPGRADE_COST.at(Level() - 1);
}

bool UIBattleDiceUpgradeView::IsTooDear() const {
    return !IsMaxed() && host->data->spBalance < Cost();
}

void UIBattleDiceUpgradeView::RefreshDiceImg() {
    const std::string prefix(DiceSpriteName::GetSpriteName(Kind()));
    diceImg->sprite = TPAtlasManager::GetSprite("HeroAtlas", prefix + "_upgrade01");
}

void UIBattleDiceUpgradeView::RefreshDiceUpgradeLvTxt() {
    if (host->isMe) upgradeLvTxt->color = GetLvTextColor(Kind());
}

Color UIBattleDiceUpgradeView::GetLvTextColor(DiceEnum kind) {
    std::vector<std::string>& lines = Lasting<LevelColourLines>();
    if (lines.empty()) {
        lines = StringExtension::Split(ResourceManager::LoadAsset("Config/Text/dice_lv_color").value_or(""), "\n");
        Delay(*this, 1).Do([] { Lasting<LevelColourLines>().clear(); }).Execute();
    }
    const auto line = static_cast<size_t>(kind);
    return line < lines.size() ? ParseRgb(StringExtension::Trim(lines[line])) : kBlack;
}

void UIBattleDiceUpgradeView::OnUpgradeLvChange() {
    upgradeLvTxt->SetText(IsMaxed() ? MultiLanguageUtil::Get(TextId::MaxLevel) : fmt::format("lv.{}", Level()));
    OnSpBalenceChange();
}

void UIBattleDiceUpgradeView::OnSpBalenceChange() {
    diceImg->color = host->isMe && IsTooDear() ? kTooDearTint : kWhite;
}
