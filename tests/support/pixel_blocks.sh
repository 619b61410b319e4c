# SPDX-FileCopyrightText: 2026 The Frontón developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the end-to-end tests that check a picture is drawn for its
# device pixels: uneven_share FILE prints the share, 0 to 1, of the picture's
# 2 x 2 pixel blocks (from an even row and column) whose four pixels are not
# all alike; none when every pixel of a smaller picture was doubled.
uneven_share() {
    convert "$1" -depth 8 txt:- | awk -F'[,: ]+' '
        NR > 1 { p[$1 "," $2] = substr($0, index($0, "#"), 7) }
        END {
            for (k in p) {
                split(k, c, ",")
                x = c[1]; y = c[2]
                if (x % 2 || y % 2 || !(((x + 1) "," (y + 1)) in p)) continue
                n++
                a = p[k]
                u += p[(x + 1) "," y] != a || p[x "," (y + 1)] != a || p[(x + 1) "," (y + 1)] != a
            }
            printf "%.4f", n ? u / n : 0
        }'
}
