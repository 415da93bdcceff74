# Shared by the install tests: a virtual display, and a program started on it
# that must show its main window and keep running.

# Starts Xvfb on a display number the server picks itself (-displayfd), so
# that no other test's display is ever taken; sets DISPLAY and xvfb_pid.
# Waits up to three minutes for the server, naming it when it never answers.
start_display() {
  local number_file number
  number_file=$(mktemp)
  # -noreset: the server must not start over when the readiness probe leaves.
  Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 1800); do
    number=$(head -n1 "$number_file")
    if [[ $number =~ ^[0-9]+$ ]]; then
      export DISPLAY=":$number"
      xdpyinfo >/dev/null 2>&1 && { rm -f "$number_file"; return 0; }
    fi
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  rm -f "$number_file"
  kill "$xvfb_pid" 2>/dev/null || true
  echo "the X server did not become ready" >&2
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
