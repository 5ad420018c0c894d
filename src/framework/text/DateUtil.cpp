/*
 * Compares dates by their calendar day, or by the Monday that begins their week.
 */
#include "framework/text/DateUtil.h"

namespace {

DateTime MondayOf(DateTime date) {
    // Weekday differences run from 0 to 6 days, so a Sunday goes back 6 days and not forward 1.
    return date.Date() - (date.DayOfWeek() - std::chrono::Monday);
}

}  // namespace

bool DateUtil::IsSameDay(DateTime res, DateTime des) {
    return res.Date() == des.Date();
}

bool DateUtil::IsSameWeek(DateTime start, DateTime end) {
    return MondayOf(start) == MondayOf(end);
}
