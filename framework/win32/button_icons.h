#pragma once
// The icons that buttons show (BM_SETIMAGE), loaded from the program's
// resources once per icon number and destroyed with this store, after the
// buttons that show them. Internal to framework/win32.

#include <windows.h>

#include <map>

#include "framework/win32/gdi_owners.h"

namespace ardwyn::win32ui {

class ButtonIcons {
  public:
    // The small icon with this resource number; null when the program has none.
    [[nodiscard]] HICON iconFor(int iconId);

  private:
    std::map<int, IconOwner> icons_;
};

}  // namespace ardwyn::win32ui
