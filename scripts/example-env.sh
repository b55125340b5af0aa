# Sourced by scripts/run-example.sh and bench/batch_run.sh: example_env BUILD ENV_DIR makes the
# environment folders of a batch run under ENV_DIR (exec, temp, data, dram) with what the bracket
# program reads there: the generated profile catalogue PROFIL, the built-in annexes, the help file,
# the bracket's entry of the application registry, the drawing viewer's links and 7-Zip's 7za from
# Debian (p7zip-full), which the internal-forces import starts from EXEC for a component kept in an
# archive.
example_env() {
  local build=$1 env_dir=$2
  mkdir -p "$env_dir/exec/QV-BRACKET" "$env_dir/temp" "$env_dir/data/NAD" "$env_dir/dram"
  cp "$build/data/PROFIL" "$env_dir/data/PROFIL"
  cp data/NAD/Standard.NAD data/NAD/Deutschland.NAD "$env_dir/data/NAD/"
  cp data/KMPO_181.HLP "$env_dir/data/"
  cp data/exec/QV-BRACKET/APP181.DEF "$env_dir/exec/QV-BRACKET/"
  # the drawing viewer that an interactive run starts from EXEC after every change
  if [ -x "$build/sketchview" ]; then
    local n
    for n in 181 153 154 165; do ln -sf "$(cd "$build" && pwd)/sketchview" "$env_dir/exec/sketchview_$n"; done
  fi
  if command -v 7za >/dev/null 2>&1; then ln -sf "$(command -v 7za)" "$env_dir/exec/7za"; fi
}
