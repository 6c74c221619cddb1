# Shared by ./play, ./check and tidy, which run it from the project's folder.

say() { printf '%s\n' "$*" >&2; }

# packages SECTION: the Debian packages of that section of the list, and of those before it.
packages() {
    awk -v wanted="[$1]" '/^\[/ { if (reached) exit; reached = $0 == wanted } /^[a-z0-9]/' Tools/Setup/packages.txt
}

# install_packages SECTION
install_packages() {
    local wanted missing
    wanted=$(packages "$1")
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        if [ ! -d build ]; then
            say "This is not Debian, so nothing is installed. The build needs your system's equivalents of:"
            say "$(xargs <<<"$wanted")"
        fi
        return
    fi

    missing=$(comm -23 <(sort <<<"$wanted") \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u) | xargs)
    [ -n "$missing" ] || return 0

    local root=()
    if [ "$(id -u)" != 0 ]; then
        command -v sudo >/dev/null || { say "As root, run: apt-get install $missing"; exit 1; }
        root=(sudo)
    fi
    say "Installing: $missing"
    "${root[@]}" apt-get update -qq
    # shellcheck disable=SC2086
    "${root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends $missing >/dev/null
}

# How many compilers fit in the machine: one for each core, as long as each has 700 MB.
compilers() {
    awk -v cores="$(nproc)" '/^MemAvailable:/ { fit = int($2 / 700000) }
        END { print (fit < 1 ? 1 : fit < cores ? fit : cores) }' /proc/meminfo
}

# build PRESET FOLDER TARGET...: says nothing when there is nothing to build. On a terminal, a real build shows its
# progress.
build() {
    local preset=$1 folder=$2
    shift 2
    # What an interrupted first run left, or a project that was moved or copied, is configured afresh.
    if [ ! -f "$folder/build.ninja" ] ||
        [ ! "$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$folder/CMakeCache.txt")" -ef . ]; then
        say "Building into $folder. The first time takes a few minutes."
        cmake --preset "$preset" --fresh --log-level WARNING >/dev/null
    fi
    local -x CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(compilers)}
    if [ -t 2 ]; then
        cmake --build "$folder" --target "$@" | progress_line >&2
    else
        cmake --build "$folder" --target "$@" -- --quiet | progress_line >&2
    fi
    return "${PIPESTATUS[0]}"
}

# Shows ninja's steps on one line of the terminal, as ninja does on a terminal of its own, but says nothing of what
# every start does: the look for new source files, and finding nothing to build. Anything else is shown whole.
progress_line() {
    local line columns shown=
    columns=$(stty size <&2 2>/dev/null | cut -d ' ' -f 2) || columns=
    [ "${columns:-0}" -gt 20 ] || columns=80
    while IFS= read -r line; do
        case $line in
        'ninja: no work to do.' | '['*'] Re-checking globbed directories...') ;;
        '['[0-9]*/[0-9]*']'*)
            printf '\r%s\033[K' "${line:0:columns-1}"
            shown=yes
            ;;
        *)
            [ -z "$shown" ] || printf '\n'
            printf '%s\n' "$line"
            shown=
            ;;
        esac
    done
    [ -z "$shown" ] || printf '\n'
}
