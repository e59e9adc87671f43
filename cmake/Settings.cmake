# The build settings. Give your own with -DNAME=value; the code reads them from "BuildSettings.h".

string(CONCAT default_pass_characters
  "oHvIwGG8LUrce9s9FA2-Nd26BWLzLiChRJ-uGj0gKj-IrITZB1wFRaMe568NDlP6IxYvtuTa0MKdXomvZYV_t1d0mWuqj-RE-ooS8a_z5W"
  "VaFvwpUxlw0KxOEy5j45bKoGMXzZym9LdnBYMQh1m8CgopuCaVJJVynRStllGXLl3iUi9mWBESXmUCBGPZYtSZFMB9YebVwTmEkmlVm2vv"
  "9FcsLPTuJYg6-EebMDN9j0xuBYW8mQQN2QYPsvpuGUiaUg1ViLG2FllmyPx3CeqHFgzl4u0nU6CYyTFZGwrdHIFXQfnhPiM9mZQz5imglu"
  "h2E_uw-KZxV6YeuHmSlynv4oJO-5I-kxH5ovVEQVFkuxnCVeYqJzTxTpE2Lv85k3-b7jO0YYIjdj92CqkO4Lm8ZhYkMyXVmzjuyPKe7P")

set(VANDREL_AD_APP_ID "40162736be39eb72920bc097" CACHE STRING "Ad application identifier: 24 hexadecimal digits")
set(VANDREL_TEXTURE_KEY "0xa8b7aad2,0xb9324cc8,0x56a6fbda,0xc9c05196" CACHE STRING
  "Key of the texture archives: four 32-bit words")
set(VANDREL_PASS_CHAR_TABLE "${default_pass_characters}" CACHE STRING
  "Characters that the save's pass phrase is cut from: 422 of them")
set(VANDREL_PASS_INDEX_TABLE "124,42,83,150,49,105,163,86,181,181,50,181,184,33,89,35,177,89,142" CACHE STRING
  "Positions that select the pass phrase's characters: 19 integers")
set(VANDREL_REVIEW_URL "https://store.example/vandrel2/review" CACHE STRING "The store's review page")
set(VANDREL_STORE_URL "https://store.example/vandrel2" CACHE STRING "The store page that a shared message links to")

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in generated/BuildSettings.h @ONLY)
