#!/usr/bin/env bash
# scripts/demo.sh — starts the test POS server and the fake local interface
# service (printer, card reader, bank-card terminal) on free loopback ports and
# the PC build against them, with a throwaway settings folder that already
# holds the server address and the service hosts. The demo's business day is
# the hotel's today (UTC+8) on any machine. Stops both when the program exits
# (and every instance it started anew, as "重建缓存" and "夜间稽核" do, has
# ended).
# What the fake service prints goes to its log. The fast-food counter (快餐)
# and the mall counter (商场) are on.
#
# Log in with hotel code H001, user ADMIN, password 123456
# (or staff card STAFF-0001 through "刷卡登录").
#
# Environment: DEMO_BUILD=<build dir> uses that build as is (no build step);
# DEMO_KEEP=1 keeps the settings folder; DEMO_APP=noltfortouch
# starts the touch build instead; DEMO_SERVER_ARGS passes switches to the
# test server, e.g. DEMO_SERVER_ARGS="--terminal-posting-fault after-writing"
# has the posting of each approved terminal charge fault once.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -n "${DEMO_BUILD:-}" ] || ./scripts/build.sh release posserver_main interfaceservice_main
build=${DEMO_BUILD:-build/release}
server=$build/tests/fakes/posserver/posserver_main
devices=$build/tests/fakes/interfaceservice/interfaceservice_main
app=$build/app/${DEMO_APP:-noltforpc}
seed=tests/fakes/posserver/seed/seed.json
for f in "$server" "$devices" "$app"; do
  [ -x "$f" ] || { echo "demo: $f is missing (./run.sh builds the program)" >&2; exit 1; }
done

home=$(mktemp -d "${TMPDIR:-/tmp}/nolt-demo.XXXXXX")
log="$home/posserver.log"
devices_log="$home/interfaceservice.log"
server_pid=
devices_pid=
cleanup() {
  if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; fi
  if [ -n "$devices_pid" ]; then kill "$devices_pid" 2>/dev/null || true; wait "$devices_pid" 2>/dev/null || true; fi
  if [ -z "${DEMO_KEEP:-}" ]; then rm -rf "$home"; else echo "demo: settings kept in $home"; fi
}
trap cleanup EXIT INT TERM

# the demo hotel's business day is the hotel's today (the hotel keeps UTC+8)
# whatever this machine's zone: the test server moves every date of its seed
# (bills, lines, payments, reservations, deposits, coupons, scan records) to
# that day and the history's closed day to the day before
bizday=$(TZ=Asia/Shanghai date +%F)
cp "$seed" "$home/seed.json"
seed=$home/seed.json
# the demo hotel prints bills from the table map (the tests' seed leaves the
# option unset, which prints nothing)
python3 - "$seed" <<'PY'
import json, sys
path = sys.argv[1]
data = json.load(open(path, encoding="utf-8"))
options = data["tables"]["sys_option"] if "tables" in data else data["sys_option"]
options.append({"id": 79, "hotel_group_id": 1, "hotel_id": 11, "catalog": "pos",
                "item": "list_print_select", "set_value": "F"})
# the demo's ADMIN holds every right the program checks: rights the seed
# does not define are defined here (named by their code) and granted
import re
tables = data["tables"] if "tables" in data else data
defined = {r["code"] for r in tables["user_pos_auth"]}
granted = {(r["user_code"], r["auth_code"]) for r in tables["user_pos_auth_user_auth"]}
codes = re.findall(r'QStringLiteral\("(pos![^"]+)"\)', open("src/entity/PosRightCodes.h", encoding="utf-8").read())
next_id = 60000
for code in codes:
    next_id += 1
    if code not in defined:
        defined.add(code)
        tables["user_pos_auth"].append({"id": next_id, "hotel_group_id": 1, "hotel_id": 11, "app_code": "1",
                                        "code": code, "parent_code": code.rsplit("!", 1)[0],
                                        "descript": code.rsplit("!", 1)[1], "auth_flag": "0", "is_halt": "F",
                                        "list_order": str(next_id)})
    if ("ADMIN", code) not in granted:
        granted.add(("ADMIN", code))
        tables["user_pos_auth_user_auth"].append({"id": next_id, "hotel_group_id": 1, "hotel_id": 11,
                                                  "user_code": "ADMIN", "auth_code": code})
# the bill of A02 belongs to the reservation whose deposits the seed holds
for bill in tables["pos_master"]:
    if bill["accnt"] == "P2612270001":
        bill["resno"] = "R2612272101"
# C01 has had its box tea timed for the last 40 minutes (its line running,
# "1" in the third place of flag1, and the start note the timing control
# reads; written on the seed's day, which the server moves to today): "计时"
# on the line shows the time so far and "结束计时"; the bill settles once the
# timing ended
import datetime
hotel_now = datetime.datetime.now(datetime.timezone(datetime.timedelta(hours=8))).replace(tzinfo=None)
seed_day = datetime.datetime.strptime(data["bizDate"][:10], "%Y-%m-%d")
def minutes_ago(minutes):
    """That many minutes before the hotel's now, written on the seed's day
    (the server moves it to today with the rest)."""
    t = hotel_now - datetime.timedelta(minutes=minutes)
    on_seed_day = seed_day - datetime.timedelta(days=(hotel_now.date() - t.date()).days) + \
        datetime.timedelta(hours=t.hour, minutes=t.minute)
    return on_seed_day.strftime("%Y-%m-%d %H:%M:%S")
began_on_seed_day = minutes_ago(40)
for line in tables["pos_detail"]:
    if line["id"] == 9108:
        line.update({"code": "0801", "descript": "包厢茶位", "unit": "位", "price": "20.00", "amount": "20.00",
                     "flag": "0000100000", "flag1": "0010000000"})
tables.setdefault("pos_timing_plu_note", []).append(
    {"id": 9108, "hotel_group_id": 1, "hotel_id": 11, "accnt": "P2612270006", "detail_id": "9108", "code": "0801",
     "descript": "包厢茶位", "inumber": "1", "sta": "I", "type": "0",
     "logdate": began_on_seed_day})
# the open bills were opened earlier today (the order screen shows the time)
opened = {"P2612270001": 150, "P2612270002": 120, "P2612270003": 100, "P2612270004": 100, "P2612270005": 180,
          "P2612270006": 60}
for bill in tables["pos_master"]:
    if bill["accnt"] in opened and not bill.get("create_datetime"):
        bill["create_datetime"] = minutes_ago(opened[bill["accnt"]])
# the seed's lines are dish lines ("1"), which a closed bill in 历史 lists,
# at their bill's table, without discount or service charge until one is given
tables_of = {bill["accnt"]: bill["tableno"] for bill in tables["pos_master"]}
for line in tables["pos_detail"] + tables.get("pos_order", []):
    if not line.get("type"):
        line["type"] = "1"
    if not line.get("tableno"):
        line["tableno"] = tables_of.get(line["accnt"], "")
opened_at = {bill["accnt"]: bill.get("create_datetime") for bill in tables["pos_master"]}
for line in tables["pos_detail"]:
    for money in ("dsc", "srv"):
        if line.get(money) is None:
            line[money] = "0.00"
    # ordered by the demo's cashier when the bill was opened
    line.setdefault("create_user", "ADMIN")
    if not line.get("create_datetime") and opened_at.get(line["accnt"]):
        line["create_datetime"] = opened_at[line["accnt"]]
# the dishes of the day before's two closed bills (A02 66.00, L02 30.00)
history_lines = tables.setdefault("pos_detail_history", [])
for n, (accnt, table, code, name, unit, number, price, user) in enumerate([
        ("P2612263411", "A02", "0101", "宫保鸡丁", "份", "1", "38.00", "ADMIN"),
        ("P2612263411", "A02", "0103", "麻婆豆腐", "份", "1", "28.00", "ADMIN"),
        ("P2612263412", "L02", "0301", "青岛啤酒", "瓶", "2", "15.00", "WANG")], start=1):
    amount = "%.2f" % (float(number) * float(price))
    history_lines.append({"id": 63400 + n, "hotel_group_id": 1, "hotel_id": 11, "accnt": accnt, "tnumber": str(n),
                          "type": "1", "sta": "I", "tableno": table, "code": code, "descript": name, "unit": unit,
                          "number": number, "price": price, "amount": amount, "dsc": "0.00", "srv": "0.00",
                          "tax": "0.00", "tax0": "0.00", "create_user": user, "biz_date": "2026-12-26",
                          "create_datetime": "2026-12-26 11:30:00" if table == "A02" else "2026-12-26 18:50:00"})
json.dump(data, open(path, "w", encoding="utf-8"), ensure_ascii=False)
PY
# port 0: the server takes any free port and prints its address
# shellcheck disable=SC2086 # the switches are words
"$server" --port 0 --seed "$seed" --context pos --business-day "$bizday" ${DEMO_SERVER_ARGS:-} >"$log" 2>&1 &
server_pid=$!
endpoint=
for _ in $(seq 1 100); do
  endpoint=$(sed -n 's/^posserver listening at //p' "$log" | head -n1)
  [ -n "$endpoint" ] && break
  kill -0 "$server_pid" 2>/dev/null || { cat "$log" >&2; exit 1; }
  sleep 0.1
done
[ -n "$endpoint" ] || { echo "demo: the test server did not start" >&2; cat "$log" >&2; exit 1; }
base=${endpoint%pos/messagebroker/amf}
echo "demo: test POS server at $base (log $log)"
# the update and picture checks ask the demo's own server (which has no
# update to offer), never the vendor's servers on the internet
export POS_UPDATE_SERVER=${base%/} POS_ASSET_SERVER=${base%/}

# the fake local interface service, and the workstation settings naming it
# the key-card writer holds the card of room 8101, an in-house folio of the seed;
# the member-card reader reports the seed's card VC2301 (the quick cashier binds it)
"$devices" --door-lock H25L8101 --card VC2301 >"$devices_log" 2>&1 &
devices_pid=$!
devices_host=
for _ in $(seq 1 100); do
  devices_host=$(sed -n 's/^interfaceservice listening at //p' "$devices_log" | head -n1)
  door_host=$(sed -n 's/^interfaceservice doorcard at //p' "$devices_log" | head -n1)
  [ -n "$devices_host" ] && [ -n "$door_host" ] && break
  kill -0 "$devices_pid" 2>/dev/null || { cat "$devices_log" >&2; exit 1; }
  sleep 0.1
done
[ -n "$devices_host" ] || { echo "demo: the interface service did not start" >&2; cat "$devices_log" >&2; exit 1; }
echo "demo: interface service at $devices_host (log $devices_log)"

mkdir -p "$home/storage" "$home/documents"
"$server" --write-settings "$home/storage" --url "$base"
"$devices" --write-settings "$home/storage" --host "$devices_host" --doorcard "$door_host" --auto-read "T2|F2|F3" \
  --fast-food T

# the program folder as built, but for its "config.xml", which turns the mall
# counter on ("isSC"); the fast-food counter is the workstation's setting above
program=$home/program
mkdir -p "$program"
for f in "$(dirname "$(readlink -f "$app")")"/*; do
  [ "$(basename "$f")" = config.xml ] || ln -s "$f" "$program/"
done
sed 's#^</root>#  <isSC>T</isSC>\n</root>#' "$(dirname "$app")/config.xml" >"$program/config.xml"
grep -q '<isSC>T</isSC>' "$program/config.xml" || { echo "demo: cannot turn the mall counter on" >&2; exit 1; }

export POS_HOME="$home/storage" POS_DOCUMENTS="$home/documents" POS_PROGRAM_DIR="$program"
echo "demo: log in with hotel code H001, user ADMIN, password 123456"
set +e
"$app" "$@"
rc=$?
set -e
# "重建缓存" and the end of "夜间稽核" start the program anew and end the
# running instance: the fakes stay up (the next login is on the server's next
# business day) while an instance of this demo (its settings folder) still runs
app_path=$(readlink -f "$app")
demo_running() {
  local d
  for d in /proc/[0-9]*; do
    [ "$(readlink "$d/exe" 2>/dev/null)" = "$app_path" ] || continue
    tr '\0' '\n' <"$d/environ" 2>/dev/null | grep -qxF "POS_HOME=$home/storage" && return 0
  done
  return 1
}
while demo_running; do sleep 1; done
exit $rc
