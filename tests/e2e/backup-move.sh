#!/usr/bin/env bash
# Moving a game to another device through the backup text: backup-move.export plays and copies
# the backup, backup-move.import pastes it into a new game in a fresh data folder. The joined
# output, with the save date and the backup text written as DATE and BACKUP, must equal
# backup-move.expected. Usage: backup-move.sh GREENPATCH [OUT]
set -euo pipefail
exe=$1
here=$(cd "$(dirname "$0")" && pwd)
out=${2:-$(mktemp)}
first=$(mktemp -d) second=$(mktemp -d) script=$(mktemp)
trap 'rm -rf "$first" "$second" "$script"' EXIT
"$exe" --headless --data-dir "$first" --script "$here/backup-move.export" > "$out.1" 2>/dev/null
backup=$(tail -n 2 "$out.1" | head -n 1)
sed "s|@BACKUP@|$backup|" "$here/backup-move.import" > "$script"
"$exe" --headless --data-dir "$second" --script "$script" > "$out.2" 2>/dev/null
cat "$out.1" "$out.2" | sed -E "s/[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{6}/DATE/g; s|$backup|BACKUP|g" > "$out"
rm -f "$out.1" "$out.2"
diff -u "$here/backup-move.expected" "$out"
