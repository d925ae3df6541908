# Sourced by the script tests: `player_file FLOE DIR CLOCK KEY=VALUE...` writes a player file in
# DIR as the game writes it on a first start at tick CLOCK, then with the given fields of its
# record set (`lives=2`, `fish=106`, `lifeAssignedAgo=30` for a stamp 30 s before CLOCK).
player_file() {
  local floe=$1 dir=$2 clock=$3
  shift 3
  mkdir -p "$dir"
  "$floe" --headless --data-dir "$dir" --scene Shop --frames 1 --clock "$clock" >/dev/null
  "$floe" save dump "$dir/newPlayerData.qelm" >"$dir/player.json"
  python3 - "$dir/player.json" "$clock" "$@" <<'PY'
import json, sys
path, clock, fields = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
record = json.load(open(path))
for field in fields:
    key, value = field.split("=")
    if key == "lifeAssignedAgo":
        record["lifeAssignedTime"] = clock - int(value) * 10**7
    else:
        record[key] = int(value)
json.dump(record, open(path, "w"))
PY
  "$floe" save write "$dir/newPlayerData.qelm" <"$dir/player.json" >/dev/null
  rm "$dir/player.json"
}
