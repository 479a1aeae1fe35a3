#include "app/base_template_app.h"

#include <memory>

#include "app/main_dialog.h"
#include "framework/window_system.h"

namespace ardwyn {

CBaseTemplateApp::~CBaseTemplateApp() = default;

bool CBaseTemplateApp::InitInstance() {
    WindowSystem* system = windowSystem();
    if (system == nullptr) return false;
    auto dialog = std::make_unique<CBaseTemplateDlg>(system->platform());
    dialog->autoPlayWhenFound = autoPlayWhenFound;
    m_pMainWnd = dialog.get();
    (void)dialog->DoModal();
    m_pMainWnd = nullptr;
    dialog.reset();
    return false;
}

}  // namespace ardwyn
