#pragma once

#include "battle/lane/VirusGo.h"

// The virus that a Metastasis die sends. It makes an entrance: a portal opens first, and then it grows out of that.
class VirusGoMetastasis : public VirusGo {
protected:
    void ShowGenAnim() override;
};
