/*
 * Awake fills a fresh configuration and hands it over in one call, so the SDK gets the three tags
 * together.
 */
#include "ads/AdRequestBuilder.h"

#include "platform/adsdk/MobileAds.h"

void AdRequestBuilder::Awake() {
    adsdk::RequestConfiguration configuration;
    configuration.tagForUnderAgeOfConsent = adsdk::RequestConfiguration::Tag::Unspecified;
    configuration.tagForChildDirectedTreatment = adsdk::RequestConfiguration::Tag::True;
    configuration.maxAdContentRating = adsdk::RequestConfiguration::ContentRating::Unspecified;
    adsdk::MobileAds::SetRequestConfiguration(configuration);
}
