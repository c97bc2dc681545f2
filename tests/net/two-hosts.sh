#!/usr/bin/env bash
# Network games over real TCP between two network namespaces made here,
# joined by a veth pair; only the namespaces' own addresses are used.
# Usage: two-hosts.sh CBGPLAY CASE. Exit 77 where namespaces cannot be made.
set -euo pipefail
cbgplay=$1 case=$2
here=$(cd "$(dirname "$0")" && pwd)
a=cbgnet-a-$$ b=cbgnet-b-$$
ha=10.47.16.1 hb=10.47.16.2
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  # A background job's pid is the subshell's, not the program's: end every
  # process still in the namespaces, so none outlives the test.
  for ns in "$a" "$b"; do
    ip netns pids "$ns" 2>/dev/null | xargs -r kill -9 2>/dev/null || true
  done
  ip netns del "$a" 2>/dev/null || true
  ip netns del "$b" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
ip netns add "$a" 2>/dev/null || { echo "no network namespaces here: skipped"; exit 77; }
ip netns add "$b"
ip link add va-$$ netns "$a" type veth peer name vb-$$ netns "$b"
ip -n "$a" addr add $ha/24 dev va-$$ && ip -n "$a" link set va-$$ up && ip -n "$a" link set lo up
ip -n "$b" addr add $hb/24 dev vb-$$ && ip -n "$b" link set vb-$$ up && ip -n "$b" link set lo up
in_a() { ip netns exec "$a" "$@"; }
in_b() { ip netns exec "$b" "$@"; }
fail() { echo "FAIL: $*"; for f in "$work"/*; do [ -f "$f" ] || continue; echo "--- $f"; tail -8 "$f"; done; exit 1; }

# Starts the host in A with extra arguments; its stdin from $work/host.in.
host() {
  [ -e "$work/host.in" ] || : >"$work/host.in"
  in_a "$cbgplay" host --port 47816 --code 424242 "$@" <"$work/host.in" \
    >"$work/host.out" 2>"$work/host.err" &
  pids+=($!)
  host_pid=$!
  for _ in $(seq 100); do grep -q hosting "$work/host.err" && return; sleep 0.05; done
  fail "the host did not start"
}
join() { in_b timeout 60 "$cbgplay" join $ha --code 424242 "$@"; }
host_done() { status=0; wait "$host_pid" || status=$?; }
last() { tail -n1 "$1"; }
# Waits up to $1 seconds for the pattern $2 in the file $3.
await() {
  local i
  for ((i = 0; i < $1 * 10; i++)); do grep -Eq "$2" "$3" 2>/dev/null && return; sleep 0.1; done
  fail "no '$2' in ${3##*/} within $1 s"
}
# B's traffic through an nftables table of its own: "drop" all of it, or "lose" every tenth packet.
sever() {
  command -v nft >/dev/null || { echo "no nftables here: skipped"; exit 77; }
  local rule='drop'
  [ "$1" = lose ] && rule='numgen inc mod 10 == 9 counter drop'
  in_b nft -f - <<NFT
table inet cbgcut {
  chain in { type filter hook input priority 0; policy accept; $rule; }
  chain out { type filter hook output priority 0; policy accept; $rule; }
}
NFT
}
mend() { in_b nft delete table inet cbgcut; }

case $case in
won)
  host --level 1 --seed 3
  join --level 3 --seed 4 >"$work/join.out" 2>"$work/join.err" || fail "join failed"
  host_done; [ $status = 0 ] || fail "host failed"
  cmp -s "$work/host.out" "$work/join.out" || fail "the two sides saw different games"
  last "$work/join.out" | grep -Eq ' win [0-9]' || fail "no win at the end"
  ;;
undo-accepted | undo-declined)
  answer=${case#undo-}; answer=${answer%ed}; [ "$answer" = accept ] || answer=decline
  printf '111\nu\nx\n' >"$work/host.in"
  host
  join --level 0 --seed 5 --undo "$answer" >"$work/join.out" 2>"$work/join.err" || fail "join failed"
  host_done; [ $status = 0 ] || fail "host failed"
  grep -vx 'undo declined' "$work/host.out" | cmp -s - "$work/join.out" ||
    fail "the two sides saw different games"
  if [ "$answer" = accept ]; then
    sed -n 3p "$work/host.out" | grep -Eq '^2 2 [1-4]{3} undo$' || fail "move 2 not taken back"
  else
    grep -qx 'undo declined' "$work/host.out" || fail "no decline"
    ! grep -q undo "$work/join.out" || fail "the joiner took a move back"
  fi
  [ "$(last "$work/host.out")" = "exit 1" ] || fail "the host's exit was not last"
  ;;
wrong-code)
  host --level 2
  for try in 1 2 3; do
    if in_b timeout 20 "$cbgplay" join $ha --code 000000 >/dev/null 2>>"$work/wrong.err"; then
      fail "a wrong code joined"
    fi
  done
  in_b timeout 20 "$cbgplay" join $ha --code 424242 >/dev/null 2>"$work/fourth.err" &&
    fail "a fourth try within the minute joined"
  [ "$(grep -c ': wrong join code$' "$work/host.err")" = 3 ] || fail "not three wrong codes logged"
  grep -q 'too many wrong join codes in a minute' "$work/host.err" || fail "no refusal logged"
  grep -q 'turned the join away' "$work/fourth.err" || fail "the joiner was not told"
  kill "$host_pid"
  ;;
second-joiner)
  mkfifo "$work/host.fifo"
  exec 3<>"$work/host.fifo"
  in_a "$cbgplay" host --port 47816 --code 424242 <"$work/host.fifo" >"$work/host.out" 2>"$work/host.err" &
  pids+=($!) host_pid=$!
  for _ in $(seq 100); do grep -q hosting "$work/host.err" && break; sleep 0.05; done
  in_b timeout 60 "$cbgplay" join $ha --code 424242 --level 2 >"$work/join.out" 2>"$work/join.err" &
  pids+=($!)
  for _ in $(seq 200); do grep -q playing "$work/host.err" && break; sleep 0.05; done
  in_b timeout 20 "$cbgplay" join $ha --code 424242 --level 2 >/dev/null 2>"$work/second.err" &&
    fail "a second joiner was let in"
  grep -q 'a game is already running' "$work/host.err" || fail "no refusal logged"
  grep -q 'turned the join away' "$work/second.err" || fail "the second joiner was not told"
  echo 111 >&3  # the first game goes on
  for _ in $(seq 200); do [ -s "$work/host.out" ] && grep -q '^2 ' "$work/host.out" && break; sleep 0.05; done
  grep -q '^2 2 ' "$work/host.out" || fail "the game did not go on"
  exec 3>&-
  ;;
hostile)
  host --level 2 --seed 6
  for bad in garbage long nul utf8 flood order slow; do
    in_b timeout 40 python3 "$here/hostile-peer.py" $ha 47816 $bad || fail "$bad: the host did not close"
  done
  for reason in "control character at byte 1" "line longer than 1024 bytes" "NUL byte at byte 28" \
    "invalid UTF-8 at byte 28" "more than 100 messages a second" "a message before the hello" \
    "no hello within 5 s"; do
    grep -q "$reason" "$work/host.err" || fail "no log line '$reason'"
  done
  peak=$(awk '/VmHWM/ {print $2}' /proc/"$(pgrep -P "$host_pid" -x cbgplay || echo "$host_pid")"/status 2>/dev/null || echo 0)
  # After all that, a real game still runs to its end.
  join --level 3 --seed 7 >"$work/join.out" 2>"$work/join.err" || fail "join after the attacks failed"
  host_done; [ $status = 0 ] || fail "host failed after the attacks"
  cmp -s "$work/host.out" "$work/join.out" || fail "the two sides saw different games"
  # The 100 MB line and the flood never came near the host's memory.
  [ "$peak" -gt 0 ] && [ "$peak" -lt 65536 ] || fail "host peak memory ${peak} kB"
  ;;
occupied)
  host --level 2 --seed 8
  in_b timeout 40 python3 "$here/hostile-peer.py" $ha 47816 occupied || fail "the host did not close"
  host_done; [ $status = 2 ] || fail "the host did not end with status 2"
  grep -Eq 'move [1-4]{3} onto an occupied cell' "$work/host.err" || fail "no log line"
  [ "$(wc -l <"$work/host.out")" = 1 ] || fail "the host's board changed"
  ;;
partition)
  # A person hosts; after the second move B is cut off for 30 s, both sides
  # give the connection up, and the joiner comes back to the same move.
  mkfifo "$work/host.fifo"
  exec 3<>"$work/host.fifo"
  in_a "$cbgplay" host --port 47816 --code 424242 <"$work/host.fifo" >"$work/host.out" 2>"$work/host.err" &
  pids+=($!) host_pid=$!
  await 5 hosting "$work/host.err"
  in_b timeout 120 "$cbgplay" join $ha --code 424242 --level 2 --seed 9 >"$work/join.out" 2>"$work/join.err" &
  pids+=($!) join_pid=$!
  await 10 playing "$work/host.err"
  echo 111 >&3
  await 10 '^2 2 ' "$work/host.out"
  sever drop
  started=$SECONDS
  await 20 'trying again' "$work/host.err"
  await 20 'trying again' "$work/join.err"
  while ((SECONDS - started < 30)); do sleep 0.5; done
  mend
  await 30 'back in the game at move 2' "$work/host.err"
  await 30 'back in the game at move 2' "$work/join.err"
  for cell in 444 333 222 141 414; do
    grep -Eq "^[0-9]+ [12] $cell " "$work/host.out" || break
  done
  printf '%s\nx\n' "$cell" >&3
  await 20 '^exit 1$' "$work/host.out"
  host_done; [ $status = 0 ] || fail "host failed"
  wait "$join_pid" || fail "join failed"
  cmp -s "$work/host.out" "$work/join.out" || fail "the two sides saw different games"
  [ "$(sed -n 3p "$work/host.out" | cut -d' ' -f1-3)" = "3 1 $cell" ] || fail "the game did not go on at move 3"
  exec 3>&-
  ;;
lossy)
  # Every tenth packet lost each way: TCP carries the game through.
  sever lose
  host --level 1 --seed 10
  join --level 3 --seed 11 >"$work/join.out" 2>"$work/join.err" || fail "join failed"
  host_done; [ $status = 0 ] || fail "host failed"
  cmp -s "$work/host.out" "$work/join.out" || fail "the two sides saw different games"
  last "$work/join.out" | grep -Eq ' (win [0-9]|draw)' || fail "the game did not end"
  in_b nft list table inet cbgcut | grep -Eq 'packets [1-9]' || fail "no packet was lost"
  ;;
*) echo "unknown case $case"; exit 2 ;;
esac
echo "PASS: $case"
