#pragma once

#include <set>

#include "sdk/AdSdk.h"

// An ad network with one ad, which pays nothing: the placeholder panel, as a rewarded video for any unit that has a
// name. Banners and interstitials never load.
class LocalAdSdk : public AdSdk, public Object {
public:
    void Initialise() override;
    void ReportApplicationOpen(const std::string&) override {}
    void EnableLocationSupport(bool) override {}
    void LoadPlugins(Format, const std::vector<std::string>&) override {}

    void Request(Format format, const std::string& unitId) override;
    bool IsReady(Format format, const std::string& unitId) const override;
    void Show(Format format, const std::string& unitId) override;

    void RequestBanner(const std::string& unitId, int, int) override { Request(Format::Banner, unitId); }
    void ShowBanner(const std::string&, bool) override {}

private:
    std::set<std::string> loadedVideos;
};
