from tools.art.loading.vignettes import VIGNETTES
from tools.art.svg import save

for index, draw in enumerate(VIGNETTES, 1):
    save(f"loading/{index}", 460, 360, *draw())
