#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "platform/adsdk/AdNetwork.h"
#include "platform/adsdk/MobileAds.h"
#include "platform/adsdk/ScriptedAdNetwork.h"
#include "platform/engine/MainThread.h"

// A scripted network installed for the test and an empty main-loop queue; Pump() is one
// frame's drain of the queue.
class ScriptedNetworkFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::MainThread::Clear();
        engine::MainThread::MarkCurrent();
        adsdk::MobileAds::SetRequestConfiguration({});
        adsdk::AdNetwork::Install(network);
    }
    void TearDown() override {
        adsdk::AdNetwork::Install(nullptr);
        adsdk::MobileAds::SetRequestConfiguration({});
        engine::MainThread::Clear();
    }
    static void Pump() { engine::MainThread::RunPending(); }

    std::shared_ptr<adsdk::ScriptedAdNetwork> network = std::make_shared<adsdk::ScriptedAdNetwork>();
};
