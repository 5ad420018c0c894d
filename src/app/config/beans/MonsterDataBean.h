/*
 * Carries one row of a virus table that pairs its PvP numbers with its co-op ones, and hands each
 * value to a visitor together with its column name.
 */
#pragma once

#include <string_view>
#include <vector>

// A virus's numbers in both modes, side by side. It is for designers: the spawners go by MonsterTypeDataBean,
// OutMonsterRuleBean and PVEDeltaBean.
struct MonsterDataBean {
    static constexpr std::string_view kTypeName = "MonsterDataBean";

    int ID = 0;
    // A number despite its name, so a visitor of this row has to accept a double here.
    double name = 0;
    int type = 0;
    int speed = 0;
    std::vector<int> pvpInterval;
    int pvpNum = 0;
    std::vector<int> pveInterval;
    int pveNum = 0;
    std::vector<int> pvpHp;
    int pvpHpTimeFactor = 0;
    int pvpHpWaveFactor = 0;
    int pvpHpBossFactor = 0;
    int pveHp = 0;
    int pveHpTimeFactor = 0;
    int pveHpWaveFactor = 0;
    int pveHpBossFactor = 0;

    // The visitor gets the members by reference and can fill them as well as read them. A new
    // member needs a line here too, or it stays at its default.
    void Fields(auto&& field) {
        field("ID", ID);
        field("name", name);
        field("type", type);
        field("speed", speed);
        field("pvpInterval", pvpInterval);
        field("pvpNum", pvpNum);
        field("pveInterval", pveInterval);
        field("pveNum", pveNum);
        field("pvpHp", pvpHp);
        field("pvpHpTimeFactor", pvpHpTimeFactor);
        field("pvpHpWaveFactor", pvpHpWaveFactor);
        field("pvpHpBossFactor", pvpHpBossFactor);
        field("pveHp", pveHp);
        field("pveHpTimeFactor", pveHpTimeFactor);
        field("pveHpWaveFactor", pveHpWaveFactor);
        field("pveHpBossFactor", pveHpBossFactor);
    }
};
