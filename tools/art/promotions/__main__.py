from tools.art.promotions import division, fractions, icons
from tools.art.svg import save

for name, game in (("division", division), ("fractions", fractions)):
    save(f"promotions/{name}", 480, 300, *game.key_art())
    save(f"promotions/{name}-icon", 120, 120, game.icon())
save("icon", 256, 256, icons.game_icon())
