#pragma once

// The role that a die's card shows. Only one of them matters in battle: a support die never shoots.
enum class AffectEnum {
    AFFECT_PHYSICAL,
    AFFECT_MAGIC,
    AFFECT_DEBUFF,
    AFFECT_BUFF,
    AFFECT_MERGE,
    AFFECT_FIELD,
    AFFECT_SUPPORT,
};
