// The scenario parser of the simulated game on arbitrary text.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "sim/scenario.h"
#include "sim/scenario_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ardwyn;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::string error;
    (void)sim::readScenario(in, sim::defaultScenario(sim::ScreenKind::Board), &error);
    return 0;
}
