# shellcheck shell=bash
# Sourced by the scripts that run the Windows programs under Wine: one X
# server and one Wine prefix of their own, in a temporary folder, and the
# way to stop exactly those again.
#
#   wine_env_start DISPLAY_NUMBER [XVFB_ARGS...]
#       Makes $wine_work (a fresh temporary folder), starts Xvfb on the
#       display with the arguments given (default: one 1280x1024 screen) and
#       waits for it, exports DISPLAY, WINEPREFIX ($wine_work/prefix) and
#       WINEDEBUG=-all, and boots the prefix.
#   wine_env_unmanaged     Wine draws its own window frames (no window manager).
#   wine_env_log_pixels DPI  the prefix's display scale (Wine's LogPixels).
#   wine_env_ready         waits for the prefix's set-up, then keeps one server
#                          running for every program started after it.
#   wine_start_in FOLDER LOG PROGRAM ARGS...
#       Starts a Wine program in the background in FOLDER, its output in LOG;
#       its process is added to wine_started.
#   wine_errors LOG...     the lines of Wine's errors and heap warnings.
#   wine_free_display FIRST LAST  the first display number without a server.
#   wine_env_stop          stops the programs in wine_started, our prefix's
#                          server and our X server, and removes $wine_work.

wine_work=""
wine_xvfb_pid=""
wine_started=()

wine_env_start() {
    local number=$1
    shift
    (($#)) || set -- -screen 0 1280x1024x24
    wine_work=$(mktemp -d)
    Xvfb ":$number" "$@" -nolisten tcp >"$wine_work/xvfb.log" 2>&1 &
    wine_xvfb_pid=$!
    local _
    for _ in $(seq 50); do
        [[ -e "/tmp/.X11-unix/X$number" ]] && break
        kill -0 "$wine_xvfb_pid" 2>/dev/null || {
            cat "$wine_work/xvfb.log" >&2
            return 1
        }
        sleep 0.1
    done
    export DISPLAY=":$number" WINEPREFIX="$wine_work/prefix" WINEDEBUG=-all
    wineboot -i >/dev/null 2>&1
}

wine_env_unmanaged() {
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
}

wine_env_log_pixels() {
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
    wine reg add 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' \
        /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
}

wine_env_ready() {
    wineserver -w
    wineserver -p
}

wine_start_in() {
    local folder=$1 log=$2
    shift 2
    (cd "$folder" && exec wine "$@") >"$log" 2>&1 &
    wine_started+=($!)
}

# One line is Wine's own and no fault of ours: its service manager not
# answering in time on a busy machine when a system library starts it.
wine_errors() {
    grep -hE '^[0-9a-f]+:(err:|warn:heap:)' "$@" 2>/dev/null | grep -v ':err:ole:start_rpcss ' || true
}

wine_free_display() {
    local n
    for n in $(seq "$1" "$2"); do
        if [[ ! -e "/tmp/.X$n-lock" && ! -e "/tmp/.X11-unix/X$n" ]]; then
            echo "$n"
            return 0
        fi
    done
    return 1
}

wine_env_stop() {
    local pid
    for pid in "${wine_started[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    wine_started=()
    if [[ -n "$wine_work" && -d "$wine_work/prefix" ]]; then
        WINEPREFIX="$wine_work/prefix" wineserver -k 2>/dev/null || true
    fi
    if [[ -n "$wine_xvfb_pid" ]]; then
        kill "$wine_xvfb_pid" 2>/dev/null || true
        wait "$wine_xvfb_pid" 2>/dev/null || true
    fi
    [[ -n "$wine_work" ]] && rm -rf "$wine_work"
    wine_work=""
    wine_xvfb_pid=""
}
