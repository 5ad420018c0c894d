/*
 * Holds the state of one virus as plain values and names them for a serializer.
 * VirusGo::ToSerialUnit fills it with designated initializers, which must follow the order of the
 * members here.
 */
#pragma once

#include <string_view>

#include "app/enums/MonsterEnum.h"
#include "app/number/BigInt.h"
#include "framework/extensions/Serializers.h"

// A snapshot of one virus on a lane.
struct MonsterSerialUnit {
    static constexpr std::string_view kTypeName = "MonsterSerialUnit";

    MonsterEnum monsterEnum{};
    BigInt HP = 0;
    Vector3Serializer pos;
    float speedBase = 0;
    float speedFinal = 0;
    int spValue = 0;
    int arrivedNodeIdx = 0;
    float movedDistance = 0;

    // The visitor receives the members themselves, not copies, under fixed names.
    void Fields(auto&& field) {
        field("monsterEnum", monsterEnum);
        field("HP", HP);
        field("pos", pos);
        field("speedBase", speedBase);
        field("speedFinal", speedFinal);
        field("spValue", spValue);
        field("arrivedNodeIdx", arrivedNodeIdx);
        field("movedDistance", movedDistance);
    }
};
