#pragma once
// Template pictures addressed by resource id. The built-in pictures are
// compiled into the program; a user may replace any of them with a capture of
// their own (<folder>/<id>.bmp, same size, 24-bit). The library is filled
// once at start-up and only read afterwards, so searches allocate nothing for
// their templates.

#include <map>
#include <string>
#include <vector>

#include "imaging/image.h"

namespace ardwyn {

class TemplateLibrary {
  public:
    // Every picture compiled into the program.
    [[nodiscard]] static TemplateLibrary builtIn();

    // The picture with this id, or nullptr when there is none. The pointer
    // lives as long as the library, so a temporary library cannot be asked.
    [[nodiscard]] const Image* find(int id) const&;
    const Image* find(int id) const&& = delete;
    void set(int id, Image picture);
    [[nodiscard]] std::vector<int> ids() const;

    // Replaces built-in pictures by <folder>/<id>.bmp where such a file exists.
    // A file that cannot be read, is not 24-bit or differs in size from the
    // built-in picture is ignored; one message per ignored file is returned.
    std::vector<std::string> loadOverrides(const std::string& folder);

  private:
    std::map<int, Image> pictures_;
};

}  // namespace ardwyn
