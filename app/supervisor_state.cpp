#include "app/supervisor_state.h"

namespace ardwyn {

SupervisorState& supervisorState() {
    static SupervisorState state;
    return state;
}

MainDialogShared& mainDialogShared() {
    static MainDialogShared shared;
    return shared;
}

void resetSupervisorState() {
    supervisorState() = SupervisorState{};
    mainDialogShared() = MainDialogShared{};
}

}  // namespace ardwyn
