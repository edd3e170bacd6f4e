#!/usr/bin/env bash
# Installs the game component of a build tree into an empty prefix, checks the
# layout players and desktops rely on, then starts the game through its link.
# Usage: check-install.sh <build folder> <source folder> <link folder> [cmake command]
set -euo pipefail

readonly build="$1"
readonly source="$2"
readonly link_dir="$3"
readonly cmake="${4:-cmake}"
readonly here="$(cd "$(dirname "$0")" && pwd)"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
readonly prefix="$work/usr"
"$cmake" --install "$build" --prefix "$prefix" --component game >/dev/null

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The executable and its two asset folders together; the link folder holds a
# relative link so the tree can move (a package's staging folder, another prefix).
[ -x "$prefix/lib/talvor4/talvor4" ] && [ ! -L "$prefix/lib/talvor4/talvor4" ] \
  || fail "lib/talvor4/talvor4 is not an executable file"
[ -L "$prefix/$link_dir/talvor4" ] || fail "$link_dir/talvor4 is not a symbolic link"
link="$(readlink "$prefix/$link_dir/talvor4" || true)"
[ "$link" = "../lib/talvor4/talvor4" ] || fail "$link_dir/talvor4 points to '$link', not ../lib/talvor4/talvor4"
[ -s "$prefix/share/man/man6/talvor4.6.gz" ] || fail "no manual page share/man/man6/talvor4.6.gz"

# Every picture and sound under its exact name (spaces, letter case), unchanged.
for folder in images audio; do
  while IFS= read -r -d '' asset; do
    name="$(basename "$asset")"
    cmp -s "$asset" "$prefix/lib/talvor4/$folder/$name" || fail "lib/talvor4/$folder/$name missing or different"
  done < <(find "$source/assets/$folder" -type f -print0)
done
extra="$(comm -13 <(cd "$source/assets" && find images audio -type f | sort) \
                  <(cd "$prefix/lib/talvor4" && find images audio -type f | sort))"
[ -z "$extra" ] || fail "installed files with no source asset: $extra"

# The desktop entry, its icon at every generated size, and the metainfo that
# names the entry must agree with each other.
desktop_files=("$prefix"/share/applications/*.desktop)
metainfo_files=("$prefix"/share/metainfo/*.metainfo.xml)
[ ${#desktop_files[@]} -eq 1 ] && [ -f "${desktop_files[0]}" ] || fail "expected one desktop entry"
[ ${#metainfo_files[@]} -eq 1 ] && [ -f "${metainfo_files[0]}" ] || fail "expected one metainfo file"
desktop="${desktop_files[0]}"
metainfo="${metainfo_files[0]}"

exec_command="$(sed -n 's/^Exec=//p' "$desktop")"
[ -L "$prefix/$link_dir/$exec_command" ] || fail "desktop entry runs '$exec_command', which is not in $link_dir/"
icon="$(sed -n 's/^Icon=//p' "$desktop")"
while IFS= read -r -d '' size_folder; do
  size="$(basename "$size_folder")"
  cmp -s "$size_folder/apps/$icon.png" "$prefix/share/icons/hicolor/$size/apps/$icon.png" \
    || fail "icon $icon missing or different at $size"
done < <(find "$source/assets/icons/hicolor" -mindepth 1 -maxdepth 1 -type d -print0)

app_id="$(basename "$metainfo" .metainfo.xml)"
grep -q "<id>$app_id</id>" "$metainfo" || fail "metainfo file name and <id> differ"
[ "$(basename "$desktop")" = "$app_id.desktop" ] || fail "desktop entry is not named after $app_id"
grep -q "<launchable type=\"desktop-id\">$(basename "$desktop")</launchable>" "$metainfo" \
  || fail "metainfo does not launch $(basename "$desktop")"

[ "$failures" -eq 0 ] || exit 1
echo "ok: install layout under $prefix"

"$here/../xserver.py" -- "$here/check-game-starts.sh" "$prefix/$link_dir/talvor4"
