# Shared by the scripts beside it. Whatever they do on the way is reported on standard error.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${JOBS:-$(nproc)}

# The jobs whose packages the line for root installs along with those asked for, so that every build
# preset works after one copied line.
every_preset=(play test clang)

# missing_packages JOB...: prints those packages of the jobs in packages.txt that are not installed.
missing_packages() {
    local job package
    for job in "$@"; do
        for package in $(sed -n "s/^$job: //p" "$root/scripts/packages.txt"); do
            dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || echo "$package"
        done
    done | sort -u
}

# install_packages JOB...: installs those packages of the jobs in packages.txt that are missing. Root may do it
# in a checkout that belongs to someone else, but then leaves the build to them, so that nothing in the
# checkout comes to belong to root.
install_packages() {
    local missing
    mapfile -t missing < <(missing_packages "$@")
    if ((${#missing[@]})) && ! command -v apt-get >/dev/null; then
        echo "This is not Debian; going on in the hope that the packages in scripts/packages.txt are there." >&2
    elif ((${#missing[@]})); then
        if ((EUID == 0)); then
            apt_install "${missing[@]}"
        elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
            sudo_install "${missing[@]}"
        else
            ask_root "$@"
        fi
    fi
    leave_to_owner
}

# apt_install PACKAGE...: shows the package tools' output only if they fail.
apt_install() {
    local log status=0
    log=$(mktemp)
    echo "Installing: $*" >&2
    { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@"; } \
        >"$log" 2>&1 || status=$?
    if ((status)); then
        cat "$log" >&2
        echo "Installing the packages failed; the package tools said the above." >&2
    fi
    rm -f "$log"
    return $status
}

sudo_install() {
    sudo bash -c "$(declare -f apt_install); apt_install $*"
}

# ask_root JOB...: names the one line that installs what is missing for these jobs and for every preset, with
# whichever of sudo and su there is, and stops.
ask_root() {
    local missing command
    mapfile -t missing < <(missing_packages "$@" "${every_preset[@]}")
    command="apt-get update -qq && apt-get install -y -qq --no-install-recommends ${missing[*]}"
    echo "Some packages that this needs are missing. To install them, and those of every other build, run:" >&2
    if command -v sudo >/dev/null; then
        echo "    sudo sh -c '$command'" >&2
    else
        echo "    su -c '$command'" >&2
    fi
    echo "and then this again." >&2
    exit 1
}

# Root in a checkout that belongs to someone else stops here, before it builds anything there.
leave_to_owner() {
    ((EUID == 0)) && (($(stat -c %u "$root") != 0)) || return 0
    local owner
    owner=$(stat -c %U "$root")
    echo "The packages are there. The checkout belongs to $owner, who builds it: run this again as $owner." >&2
    exit 0
}

# within SECONDS CONDITION...: false if the condition did not come true in that time.
within() {
    local deadline=$((SECONDS + $1))
    until "${@:2}"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# configure PRESET [CMAKE OPTION...]
configure() {
    (cd "$root" && cmake --preset "$@" --log-level=WARNING >/dev/null)
}

# build PRESET TARGET [CMAKE OPTION...]
build() {
    local preset=$1 target=$2
    shift 2
    configure "$preset" "$@"
    cmake --build "$root/build/$preset" --parallel "$jobs" --target "$target" >&2
}
