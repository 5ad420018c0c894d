#pragma once

// What an offer is paid with.
enum class PriceEnum { Free = -1, Coin, Diamond, Money };
