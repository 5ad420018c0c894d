#include "battle/fighters/PVEFighter.h"

#include <algorithm>

#include "battle/stats/DPSManager.h"

bool PVEFighter::IsInImminentDanger() const {
    // A virus on the shared stretch is on both lanes.
    std::vector<Ref<VirusGo>> viruses = Lane();
    for (VirusGo* virus : opponent->Lane()) {
        if (std::find(Lane().begin(), Lane().end(), virus) == Lane().end()) viruses.push_back(virus);
    }
    return IsOverrun(viruses, dpsManager->dps.lastDPS + opponent->dpsManager->dps.lastDPS);
}
