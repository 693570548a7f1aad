# Shared by ./run, ./test and ./bench, which source it from the root of the project.

program_packages=(g++ cmake ninja-build ccache mold pkg-config qt6-base-dev libqt6svg6 qt6-qpa-plugins
    qt6-translations-l10n libqt6sql6-sqlite libqt6sql6-psql libpq-dev libsqlite3-dev libsodium-dev libgtest-dev libgmock-dev
    libxcb1-dev libfontconfig-dev fonts-liberation)
test_packages=(clang-format-14 postgresql sqlite3 poppler-utils python3-xlrd xvfb x11-xkb-utils xdotool openbox)

# install_packages NAME...: installs those that are missing.
install_packages() {
    local missing=() package as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]: builds the targets, or everything, and leaves the preset's folder in $build.
build() {
    local preset=$1
    shift
    build=build/$preset
    [[ $preset == release ]] && build=build
    [[ -f $build/build.ninja ]] || cmake --preset "$preset" >/dev/null
    cmake --build "$build" ${1:+--target "$@"} >&2
}

# start_postgres [server option...]: a private PostgreSQL on loopback that lives as long as the calling script.
# Its cluster is a temporary folder, unless $postgres_folder names one to keep. Exports PGPORT and PGUSER.
start_postgres() {
    postgres_bin=$(printf '%s\n' /usr/lib/postgresql/*/bin | sort -V | tail -n 1)
    [[ -n ${postgres_folder:-} ]] || { postgres_folder=$(mktemp -d) && postgres_is_temporary=1; }
    mkdir -p "$postgres_folder"
    ((EUID != 0)) || chown postgres: "$postgres_folder"
    trap stop_postgres EXIT
    [[ -d $postgres_folder/data ]] ||
        as_server initdb -D data -U brelinda -A trust -E UTF8 --locale=C --no-sync >/dev/null
    export PGUSER=brelinda PGPORT
    for _ in 1 2 3 4 5; do # the port may be taken
        PGPORT=$((20000 + RANDOM % 10000))
        as_server pg_ctl -D data -l server.log -w -s start \
            -o "-p $PGPORT -c listen_addresses=127.0.0.1 -c unix_socket_directories='' $*" && return
    done
    cat "$postgres_folder/server.log" >&2
    return 1
}

stop_postgres() {
    as_server pg_ctl -D data -m fast -w -s stop || true
    [[ -z ${postgres_is_temporary:-} ]] || rm -rf "$postgres_folder"
}

# PostgreSQL refuses to run as root.
as_server() {
    local as_owner=()
    ((EUID != 0)) || as_owner=(runuser -u postgres --)
    (cd "$postgres_folder" && "${as_owner[@]}" "$postgres_bin/$1" "${@:2}")
}
