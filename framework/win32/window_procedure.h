#pragma once
// The framework's window procedure and dialog procedure on Windows: every
// dialog and control gets the framework's procedure in front of its own, so
// its framework object sees each message first; messages the system sent
// with its own context or item structure keep those for default processing.
// Internal to framework/win32.

#include <windows.h>

#include <string>
#include <vector>

#include "resources/ui/dialog_template.h"

namespace ardwyn::win32ui {

// The dialog procedure every framework dialog is created with.
INT_PTR CALLBACK frameworkDialogProc(HWND hwnd, UINT message, WPARAM w, LPARAM l);

// The template of the dialog about to be created (nullptr once created), for
// the dialog's initialisation.
void setPendingTemplate(const ui::DialogTemplate* dialog);

// A dialog template that names its own window class gets that class,
// registered once as a copy of the system's dialog class.
void registerDialogClass(const std::string& name);

// The window's own procedure, behind the framework's; nullptr when the
// framework's stands in front of none.
[[nodiscard]] WNDPROC originalProc(HWND window);

// The system's own parameters of the message being handled whose framework
// object (device context or item structure) is `object`; false when no such
// message is under way.
bool nativeParameters(const void* object, WPARAM& w, LPARAM& l);

// A menu (bar or pop-up) of the items; nullptr when the system has none left.
HMENU buildMenu(const std::vector<ui::MenuItem>& items, bool popup);

}  // namespace ardwyn::win32ui
