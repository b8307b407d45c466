// The mission table (content/missions.json): every mission or none, with the fault named.
#include "FuzzSupport.h"
#include "scenes/content/MissionContent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto content = scenes::MissionContent::Parse(fuzz::Text(data, size), "missions.json");
    fuzz::Check(content.ok() || (content.missions.empty() && !content.error().empty()));
    if (content.ok()) fuzz::Check(!content.meetingPoints.empty());
    return 0;
}
