#pragma once
// The commands of ardwyn-cli. Each takes the words after its name, prints its
// answer on stdout and returns the exit code; bad arguments throw UsageError.

#include <iosfwd>
#include <string>
#include <vector>

namespace ardwyn::cli {

using Words = std::vector<std::string>;

int runMatch(const Words& words, std::ostream& out);
int runFindColour(const Words& words, std::ostream& out);
int runCount(const Words& words, std::ostream& out);
int runReadText(const Words& words, std::ostream& out);
int runGlyphs(const Words& words, std::ostream& out);
int runThink(const Words& words, std::ostream& out);
int runSettings(const Words& words, std::ostream& out);
int runTemplates(const Words& words, std::ostream& out);
#ifdef ARDWYN_HAVE_SIM
int runRender(const Words& words, std::ostream& out);
int runAnalyse(const Words& words, std::ostream& out);
#endif

}  // namespace ardwyn::cli
