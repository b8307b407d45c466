/*
 * Asks the ads manager for a rectangle banner under ID and later has it removed by that same ID.
 */
#include "ads/RectManager.h"

#include "ads/AdmobManager.h"
#include "platform/engine/Time.h"

void RectManager::OnEnable() {
    if (engine::Time::realtimeSinceStartup() < kStartUpSeconds)
        Invoke(&RectManager::Init, 0.5f);
    else
        Init();
}

void RectManager::OnDisable() {
    if (!isTimeBased) DestroyRect();
}

void RectManager::Init() {
    if (SecondInstence)
        SetSecondInstence();
    else
        AdmobManager::Instance()->ShowRectBanner(AdunitID, hide, Settings, ID);
    // With the default TimeDelay of 5 s, removal comes after 4.85 s; OnDisable leaves time-based
    // banners alone.
    if (isTimeBased) Invoke(&RectManager::DestroyRect, TimeDelay - 0.15f);
}

void RectManager::SetSecondInstence() {
    AdmobManager::Instance()->ShowRectBanner(AdunitID, hide, Settings, Alternate, ID);
}

void RectManager::DestroyRect() { AdmobManager::Instance()->DestroyRectBanner(ID); }
