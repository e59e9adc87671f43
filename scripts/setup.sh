# shellcheck shell=bash
# What the scripts share. Sourcing it moves to the project's root; no function repeats work that is already done.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

jobs=${VANDREL_JOBS:-$(nproc)}

fail() {
    echo "$*" >&2
    exit 1
}

# quietly WHAT LOG COMMAND...: says WHAT in one line and runs the command with its output in LOG. On a failure it shows
# the end of the log too.
quietly() {
    local what=$1 log=$2
    shift 2
    mkdir -p "$(dirname "$log")"
    echo "$what (the full output is in $log)"
    if ! "$@" >"$log" 2>&1; then
        tail -n 20 "$log" >&2
        fail "That failed: the full output is in $log"
    fi
}

# apt_get [sudo] ARGUMENT...: apt-get, as root, never asking anything.
apt_get() {
    local as_root=()
    [[ $1 == sudo ]] && as_root=(sudo) && shift
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y --no-install-recommends "$@"
}

# tell_what_is_coming [sudo] PACKAGE...: how many packages installing them brings, with what they need, and how much
# is to be downloaded.
tell_what_is_coming() {
    local as_root=()
    [[ $1 == sudo ]] && as_root=(sudo) && shift
    apt_get "${as_root[@]}" install --print-uris "$@" 2>/dev/null | awk '
        / newly installed/ { for (i = 1; i < NF; i++) if ($(i + 1) == "newly") count = $i }
        /^Need to get / { size = $0; sub(/^Need to get /, "", size); sub(/ of archives\.$/, "", size) }
        /^After this operation, / { disk = $4 " " $5 }
        END { if (count) printf "With what they need, that is %s packages: %s to download, %s on disk.\n", count, size, disk }'
}

# install_with_progress LOG [sudo] PACKAGE...: installs them with the full output in LOG, and shows how far it has
# come.
install_with_progress() {
    local log=$1 as_root=()
    shift
    [[ $1 == sudo ]] && as_root=(sudo) && shift
    echo "Installing them (the full output is in $log)"
    # apt-get tells its progress on the status descriptor, in lines such as "dlstatus:3:42.5:Retrieving file 3 of 9".
    if ! { apt_get "${as_root[@]}" install -o APT::Status-Fd=3 "$@" 3>&1 >>"$log" 2>&1; } | awk -F: '
        $1 == "dlstatus" || $1 == "pmstatus" {
            phase = $1 == "dlstatus" ? "Downloading" : "Unpacking and setting up"
            step = int($3 / 10) * 10
            if (phase != shown || step > at) { printf "  %s: %d%%\n", phase, step; fflush(); shown = phase; at = step }
        }'; then
        tail -n 20 "$log" >&2
        fail "That failed: the full output is in $log"
    fi
}

# Installs those of the given packages that are missing.
install_packages() {
    local package missing=() as_root=()
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: going on as if you had your system's equivalents of $*" >&2
        return
    fi
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "Run this as root, then try again: apt-get install ${missing[*]}"
        as_root=(sudo)
        # sudo asks for a password, where it needs one, before the output goes to the log.
        sudo -n true 2>/dev/null || sudo -v ||
            fail "sudo would not run apt-get: run this as root, then try again: apt-get install ${missing[*]}"
    fi
    echo "Missing ${#missing[@]} packages: ${missing[*]}"
    quietly "Updating the package lists" build/install.log apt_get "${as_root[@]}" update
    tell_what_is_coming "${as_root[@]}" "${missing[@]}"
    install_with_progress build/install.log "${as_root[@]}" "${missing[@]}"
}

install_dependencies() {
    local packages
    mapfile -t packages < <(sed 's/#.*//' scripts/packages.txt | xargs -n 1)
    # npm only fetches two archives, so one from anywhere will do.
    command -v npm >/dev/null || packages+=(npm)
    install_packages "${packages[@]}"
}

# configure DIRECTORY [CMAKE_OPTION...]
configure() {
    local directory=$1
    shift
    [[ -f $directory/build.ninja ]] ||
        quietly "Configuring $directory" "$directory/configure.log" cmake -S . -B "$directory" -G Ninja "$@"
}

# Sets up build-sanitize, for AddressSanitizer and UBSan. It borrows the assets of build, which are the same in any.
configure_sanitized() {
    configure build-sanitize -DVANDREL_SANITIZE=ON -DVANDREL_BAKE=OFF -DCMAKE_CXX_FLAGS_RELEASE="-O1 -g1"
    ln -sfn ../build/assets build-sanitize/assets
    # Now and then GCC 12's leak checker misjudges where an OpenGL driver's thread-local data lies, and crashes on it.
    export ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0 UBSAN_OPTIONS=print_stacktrace=1
}

# build DIRECTORY [TARGET...]
build() {
    local directory=$1
    shift
    ninja -C "$directory" -j "$jobs" "$@"
}

# run_tests DIRECTORY [CTEST_OPTION...]: with VANDREL_NO_SKIPS set, as in .ci/run, a test that skips fails the run.
run_tests() {
    local directory=$1 log=$1/tests.log
    shift
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
        ctest --test-dir "$directory" -j "$jobs" --output-on-failure --no-tests=error "$@" | tee "$log"
    [[ -z ${VANDREL_NO_SKIPS-} ]] || ! grep '(Skipped)$' "$log" || fail "Those tests were skipped, which counts as failing here."
}
