#pragma once

class AdmobManager;

namespace scenes {

class AdsContent;

// Makes the ads manager with its units from content/ads.json, and the request configuration.
// Both scenes make one: the first lives for the whole run, a later copy removes itself. The
// rewarded-video network is installed with the content's behaviour unless the app chose one.
class AdsManagerBuilder {
public:
    static AdmobManager* Build();
    static AdmobManager* Build(const AdsContent& content);
};

}  // namespace scenes
