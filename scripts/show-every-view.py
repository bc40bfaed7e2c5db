#!/usr/bin/env python3
"""Writes `orbisk-cli show` of every view of a league into a folder: every season view for
every season, every all-time and fixed view, every player's page, and a view with a player
selected; in json and text. Two such folders, made before and after a change, compare with
`diff -r`.

    scripts/show-every-view.py BUILD_DIR LEAGUE_DIR OUT_DIR
"""
import csv
import io
import os
import re
import subprocess
import sys


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    build, league, out = sys.argv[1:]
    cli = os.path.join(build, "bin", "orbisk-cli")
    os.makedirs(out, exist_ok=True)

    def run(*args):
        return subprocess.run([cli, "--league", league, *args], capture_output=True, text=True)

    listing = run("show").stderr
    slugs = re.search(r":\s*(.*)\.\s*$", listing.strip()).group(1).split(", ")
    table = run("show", "gesamtpunkte", "--format", "csv").stdout
    rows = list(csv.reader(io.StringIO(table.split("\n", 1)[1])))
    header, players = rows[0], [row[1] for row in rows[1:] if len(row) > 1]
    seasons = [caption[:4] for caption in header[4:]]

    def save(name, *args):
        for fmt in ("json", "text"):
            result = run("show", *args, "--format", fmt)
            with open(os.path.join(out, f"{name}.{fmt}"), "w") as f:
                f.write(f"exit {result.returncode}\n{result.stdout}{result.stderr}")

    count = 0
    for slug in slugs:
        if slug == "spieler":
            for i, player in enumerate(players):
                save(f"spieler-{i:03d}", slug, "--player", player)
                count += 1
            continue
        probe = run("show", slug, "--season", seasons[0], "--format", "json")
        if probe.returncode == 0:
            for season in seasons:
                save(f"{slug}-{season}", slug, "--season", season)
                count += 1
            save(f"{slug}-{seasons[-1]}-player", slug, "--season", seasons[-1],
                 "--player", players[len(players) // 2])
        else:
            save(slug, slug)
            save(f"{slug}-player", slug, "--player", players[len(players) // 2])
        count += 1
    print(f"{count} views of {len(slugs)} slugs, {len(seasons)} seasons, "
          f"{len(players)} players in {out}")


if __name__ == "__main__":
    main()
