#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Packs a build as a Debian package and holds it to the distribution's own checks: lintian at its
# pedantic level, AppStream's validator on the metainfo and on the whole tree, and
# desktop-file-validate on the desktop entry, each of which must report nothing at all. Then
# checks what those tools leave alone: every icon size desktops ask for, the manual page in
# English and in French, the changelog's version and the credit for the places' data.
#
# usage: package_test.sh BUILD_DIR VERSION APP_ID
# where VERSION is the version the package must carry and APP_ID the id that names the desktop
# entry and the metainfo.
set -euo pipefail

build_dir=$1 version=$2 app_id=$3

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

missing=()
for tool in cpack dpkg-deb dpkg-parsechangelog lintian appstreamcli desktop-file-validate man; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
if ((${#missing[@]})); then
    echo "FAIL: missing ${missing[*]} (./scripts/setup.sh installs them)" >&2
    exit 1
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Packed into a scratch folder, so the test leaves the build's own package alone.
cpack --config "$build_dir/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log" >&2
    echo "FAIL: cpack failed" >&2
    exit 1
}
deb="$work/out/vudurivivu_${version}_$(dpkg --print-architecture).deb"
[[ -f $deb ]] || {
    echo "FAIL: no $(basename "$deb") among: $(ls "$work/out")" >&2
    exit 1
}

# Every tag counts, down to the pedantic ones; the package's own overrides say why the few it
# keeps are sound. Lintian's note about running as root goes to standard error and is not a tag.
lintian --pedantic --display-info --tag-display-limit 0 "$deb" >"$work/lintian.txt" 2>/dev/null \
    || fail "lintian ended with status $?"
if [[ -s $work/lintian.txt ]]; then
    fail "lintian reports:"
    cat "$work/lintian.txt" >&2
fi

root="$work/root"
dpkg-deb -x "$deb" "$root"

# appstreamcli exits 0 with infos and pedantic notes; each issue is one line that starts with its
# level.
appstream_check() { # what is checked, then appstreamcli's arguments
    local what=$1
    shift
    LC_ALL=C.UTF-8 appstreamcli "$@" --no-net --pedantic --no-color >"$work/appstream.txt" 2>&1 \
        || fail "appstreamcli $1 ended with status $? on $what"
    if grep -q '^[EWIP]: ' "$work/appstream.txt"; then
        fail "appstreamcli $1 reports on $what:"
        cat "$work/appstream.txt" >&2
    fi
}
metainfo="$root/usr/share/metainfo/$app_id.metainfo.xml"
if [[ -f $metainfo ]]; then
    appstream_check "the metainfo" validate "$metainfo"
    # The tree check also ties the metainfo to the desktop entry it launches and to the icons.
    appstream_check "the installed tree" validate-tree "$root"
else
    fail "no metainfo at ${metainfo#"$root"}"
fi

desktop_entry="$root/usr/share/applications/$app_id.desktop"
icon_name=vudurivivu
if [[ -f $desktop_entry ]]; then
    # desktop-file-validate exits 0 on warnings and hints, so its output is what counts.
    desktop-file-validate "$desktop_entry" >"$work/desktop.txt" 2>&1 \
        || fail "desktop-file-validate ended with status $?"
    if [[ -s $work/desktop.txt ]]; then
        fail "desktop-file-validate reports:"
        cat "$work/desktop.txt" >&2
    fi
    icon_line="$(grep -m1 '^Icon=' "$desktop_entry" || true)"
    icon_name=${icon_line#Icon=}
else
    fail "no desktop entry at ${desktop_entry#"$root"}"
fi

# The theme's folder promises a size; the PNG header's width and height must keep it.
for size in 16 24 32 48 64 128 256; do
    icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon_name.png"
    if [[ ! -f $icon ]]; then
        fail "no ${size}x${size} icon named $icon_name"
        continue
    fi
    read -r -a header <<<"$(od -An -v -tu1 -N24 "$icon" | tr '\n' ' ')"
    width=$(((header[16] << 24) | (header[17] << 16) | (header[18] << 8) | header[19]))
    height=$(((header[20] << 24) | (header[21] << 16) | (header[22] << 8) | header[23]))
    [[ "${header[*]:0:8}" == "137 80 78 71 13 10 26 10" ]] || fail "${icon#"$root"} is not a PNG"
    [[ "${width}x${height}" == "${size}x${size}" ]] \
        || fail "${icon#"$root"} is ${width}x${height}"
done

# A game's manual page is in section 6; man must format each one without a warning, and each must
# name the command it documents.
for page in usr/share/man/man6/vudurivivu.6.gz usr/share/man/fr/man6/vudurivivu.6.gz; do
    if [[ ! -f $root/$page ]]; then
        fail "no manual page $page"
        continue
    fi
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$root/$page" \
        >"$work/page.txt" 2>"$work/page.err" || fail "man cannot format $page"
    if [[ -s $work/page.err ]]; then
        fail "man warns about $page:"
        cat "$work/page.err" >&2
    fi
    grep -q '^ *vudurivivu - ' "$work/page.txt" || fail "$page does not name vudurivivu"
done

changelog="$root/usr/share/doc/vudurivivu/changelog.gz"
if [[ -f $changelog ]]; then
    gzip -dc "$changelog" >"$work/changelog"
    changelog_version="$(dpkg-parsechangelog -l "$work/changelog" -S Version)"
    [[ $changelog_version == "$version" ]] \
        || fail "the changelog's last entry is $changelog_version, the package $version"
    # Software centres show the release from the metainfo: it must be the changelog's last one.
    release_date="$(date -u -d "$(dpkg-parsechangelog -l "$work/changelog" -S Date)" +%F)"
    release="<release version=\"$version\" date=\"$release_date\"/>"
    [[ ! -f $metainfo ]] || grep -qF "$release" "$metainfo" \
        || fail "the metainfo does not list the release $release"
fi

copyright="$root/usr/share/doc/vudurivivu/copyright"
if [[ -f $copyright ]]; then
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
        "$copyright" || fail "the copyright file is not in Debian's machine-readable format"
    grep -q 'GeoNames' "$copyright" || fail "the copyright file does not credit GeoNames"
    grep -qx 'License: CC-BY-4.0' "$copyright" \
        || fail "the copyright file does not give the places' data licence"
fi

if ((failures)); then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "the package passes lintian, appstreamcli and desktop-file-validate"
dpkg-deb -c "$deb"
