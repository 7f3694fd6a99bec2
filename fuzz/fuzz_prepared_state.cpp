// Feeds arbitrary text to the --state reader: JSON laid over a new game and read as a record.
// Whatever it accepts must write and read back unchanged; nothing may crash, however deep or
// odd the JSON.
#include <string>

#include "FuzzSupport.h"
#include "app/PreparedState.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gp::Log::SetQuiet(true);
    const std::string text(reinterpret_cast<const char*>(data), size);
    game::SaveData record;
    std::string error;
    if (gp::PreparedState::FromText(text, record, error)) gpfuzz::CheckStable(record);
    return 0;
}
