#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "FuzzSupport.h"
#include "platform/replay/RecordingReader.h"
#include "platform/replay/RecordingWriter.h"

// The recording reader refuses anything but a recording by throwing RecordingError; what it
// accepts, the writer writes back as the very same text (every field has one form).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(fuzz::Text(data, size));
    std::istringstream in(text);
    replay::Recording recording;
    try {
        recording = replay::RecordingReader::Read(in, "fuzz.rec");
    } catch (const replay::RecordingError&) {
        return 0;
    }
    std::ostringstream out;
    replay::RecordingWriter::Write(out, recording);
    fuzz::Check(out.str() == text);
    return 0;
}
