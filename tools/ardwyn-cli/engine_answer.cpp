#include "tools/ardwyn-cli/engine_answer.h"

#include <chrono>
#include <ostream>
#include <thread>
#include <vector>

#include "board/board_state.h"

namespace ardwyn::cli {

namespace {

void waitForWorker() {
    while (isEngineBusy()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace

void printEngineAnswer(Engine& engine, const ElementFlags& flags, std::ostream& out) {
    (void)engine.think(flags);
    waitForWorker();
    const std::vector<int> codes = engine.think(flags);
    waitForWorker();
    out << "codes:";
    for (int code : codes) out << ' ' << code;
    out << '\n';
    for (int i = 0; i < 2; ++i) {
        const Point p = movePoint(i);
        out << "move" << i << ": " << p.x << ' ' << p.y << '\n';
    }
}

}  // namespace ardwyn::cli
