# Shared by the scripts beside it. Whatever they do on the way is reported on standard error.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${JOBS:-$(nproc)}

# install_packages JOB...: installs those packages of the jobs in packages.txt that are missing.
install_packages() {
    local missing=() job package sudo=()
    for job in "$@"; do
        for package in $(sed -n "s/^$job: //p" "$root/scripts/packages.txt"); do
            dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
        done
    done
    ((${#missing[@]})) || return 0
    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian; going on in the hope that the packages in scripts/packages.txt are there." >&2
        return 0
    fi
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "These packages are missing: ${missing[*]}" >&2
            echo "Installing them needs root. Run this again as root, or install them with apt-get as root." >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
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
