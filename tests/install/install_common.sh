# Shared by the install tests: a virtual display, and a program started on it
# that must show its main window and keep running.

# Starts Xvfb on the first free display of $1..$2; sets DISPLAY and xvfb_pid.
start_display() {
  local number
  for ((number = $1; number <= $2; number++)); do
    [[ -e /tmp/.X11-unix/X$number || -e /tmp/.X$number-lock ]] && continue
    Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$number"
    for _ in $(seq 50); do
      xdpyinfo >/dev/null 2>&1 && return 0
      kill -0 "$xvfb_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill "$xvfb_pid" 2>/dev/null || true
  done
  echo "no free display in :$1..:$2" >&2
  return 1
}

# The id of a visible window of process $1 at least $2 pixels wide, waited
# for up to 20 seconds; empty when none came.
main_window_of() {
  local pid=$1 min_width=$2 id width
  for _ in $(seq 200); do
    kill -0 "$pid" 2>/dev/null || return 0
    for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
      width=$(xwininfo -id "$id" | awk '/Width:/ {print $2}')
      if [[ -n $width && $width -ge $min_width ]]; then
        echo "$id"
        return 0
      fi
    done
    sleep 0.1
  done
}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
